-- The attachment tables of a project database, as the product schema has them.
CREATE TABLE ETender (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    FileName TEXT,
    MD5 TEXT
);

CREATE TABLE Report (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES Report(ItemID) ON DELETE SET NULL,
    ItemType INTEGER,
    Description TEXT,
    FileName TEXT,
    MD5 TEXT
);
