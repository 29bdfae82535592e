-- A small bill database: a tree of bills whose parent link clears on removal,
-- elements that cascade with their bill and form a tree of their own, notes
-- whose bill link clears, and a table whose ids are plain rowids.
CREATE TABLE Bill (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Name TEXT NOT NULL DEFAULT ('x'),
    Rate DOUBLE DEFAULT (1.5),
    Qty INTEGER DEFAULT 0,
    Done BOOLEAN DEFAULT false,
    PID INTEGER REFERENCES Bill(ID) ON DELETE SET NULL
);
CREATE TABLE Element (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillID INTEGER REFERENCES [Bill]([ID]),
    ParentPID INTEGER REFERENCES Element (ID),
    Code TEXT
);
CREATE TABLE Note (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    BillID INTEGER REFERENCES Bill(ID) ON DELETE SET NULL,
    Text TEXT
);
CREATE TABLE Plain (
    ID INTEGER PRIMARY KEY,
    recno INTEGER,
    Name TEXT
);
