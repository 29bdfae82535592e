-- The project database: every table and column the suite reads and writes, and
-- the rows a new project starts with. New projects are copies of the database
-- built from this file.
--
-- Every row table has the integer id "ItemID" and the position "recno", which
-- the record model keeps. Links are declared with REFERENCES so the record model
-- can follow master and detail records; ON DELETE CASCADE removes the details
-- with their master, ON DELETE SET NULL only clears the link.

CREATE TABLE DatabaseInfo (
    DBVersion TEXT,
    ReleaseDate TEXT
);

CREATE TABLE ProjectInfo (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ProjectGuid TEXT,
    ProjectName TEXT,
    ProjectKind INTEGER,
    ProjectType INTEGER,
    ProjectState INTEGER,
    ProjectAmount DOUBLE,
    ProjectArea TEXT,
    TypeDescription TEXT
);

-- The tree of the bill of quantities: one root (ItemType 0), bills (1) under it,
-- elements (2) and pages (3) below them. ProjectID names the project's
-- ProjectInfo row, whose id the root shares.
CREATE TABLE BillElement (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    ItemKind INTEGER,
    ItemTypeEx INTEGER,
    Description TEXT,
    ProjectID INTEGER,
    ItemFrom INTEGER
);

CREATE TABLE BillItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    Code TEXT,
    Description TEXT,
    ItemType INTEGER
);

CREATE TABLE BEExpandColumn (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Description TEXT,
    Formula TEXT
);

-- The project's own reports: groups (ItemType 0) and reports (1) under them.
-- Removing a group leaves its reports.
CREATE TABLE Report (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES Report(ItemID) ON DELETE SET NULL,
    ItemType INTEGER,
    Description TEXT,
    FileName TEXT,
    MD5 TEXT
);

-- The newest version the upgrade steps know.
INSERT INTO DatabaseInfo (DBVersion, ReleaseDate) VALUES ('2.0.0.130', date());

INSERT INTO ProjectInfo (ItemID, recno, ProjectKind, ProjectType, ProjectState, ProjectAmount)
VALUES (1, 0, 1, 0, 0, 0);

INSERT INTO BillElement (ItemID, recno, ItemType, ItemKind, ItemTypeEx, Description, ProjectID, ItemFrom)
VALUES (1, 0, 0, 0, 0, '', 1, 0);
