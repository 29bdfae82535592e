-- The user-information database (UserInfo.db): per-user settings of one login.
-- The program keeps a copy of the database built from this file beside itself as
-- the template that older user-information databases are brought up to.

CREATE TABLE DatabaseInfo (
    DBVersion TEXT,
    ReleaseDate TEXT
);

-- Words the spell checker does not report in one project.
CREATE TABLE IgnoreCheckedWords (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    ProjectGuid TEXT,
    IgnoreWord TEXT
);

INSERT INTO DatabaseInfo (DBVersion, ReleaseDate) VALUES ('U.0.0.3', date());
