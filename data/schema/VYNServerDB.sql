-- The local server database (VYNServerDB.db) of the local collaboration back end:
-- the project list kept on this machine. The back end runs these statements each
-- time it attaches to the database, so every one of them must be repeatable.

CREATE TABLE IF NOT EXISTS Project (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Description TEXT,
    ProjectGUID TEXT,
    Type TEXT,
    CreatorName TEXT,
    CreatorEmail TEXT,
    Email TEXT,
    CreateDate TEXT,
    LastModifyDate TEXT,
    LastEditorName TEXT,
    LastEditorEmail TEXT,
    Amount TEXT DEFAULT '0.00',
    LogVersion INTEGER DEFAULT -1
);
