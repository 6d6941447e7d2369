-- A profile past the lesson and the newcomer's gift, whose revive goes back a
-- little way from a death.
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0), ('ShowNewUserReward', 1), ('OtherChannel', 'Revive');
