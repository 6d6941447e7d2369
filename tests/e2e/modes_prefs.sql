-- A profile past the lesson with two stars saved for song 1002, enough to
-- open its hard and endless modes; the pre-level window has shown once.
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0), ('1002_StarNum', 2);
