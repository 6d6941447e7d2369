-- A profile past the lesson and the pre-level window's first-time guide.
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0), ('ShowNewUserReward', 1), ('Gem', 200), ('ResCoin', 1);
