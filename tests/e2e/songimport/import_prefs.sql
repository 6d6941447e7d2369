-- A profile past the lesson whose pre-level window has shown once and
-- whose import notice has not shown yet.
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0);
