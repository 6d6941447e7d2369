-- A profile past the lesson and the newcomer's gift, the pre-level window
-- shown once: the driver starts in the song library.
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0), ('ShowNewUserReward', 1);
