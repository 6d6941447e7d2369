-- A profile past the lesson and the newcomer's gift, with two stars saved
-- for song 1002: its hard and endless modes are open.
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0), ('ShowNewUserReward', 1), ('1002_StarNum', 2),
    ('TotalStar', 2);
