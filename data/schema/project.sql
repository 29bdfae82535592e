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

-- Free-form information lines of the project.
CREATE TABLE ProjectInfoDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Name TEXT,
    Content TEXT
);

-- Single-row tables of tender documents and contract projects.
CREATE TABLE TenderDocumentInfo (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER
);

CREATE TABLE ContractProjectDetailInfo (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER
);

-- Other projects that quantities are taken from, by their ProjectGuid.
CREATE TABLE ExternalProject (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Guid TEXT,
    ItemType INTEGER,
    Description TEXT,
    ProjectArea TEXT,
    TypeDescription TEXT
);

-- Text styles of the grids, by style set (ItemKind) and key (ItemType).
-- FontSize is in pixels; FontStyle bits: 1 bold, 2 italic, 4 underline.
CREATE TABLE FontSetting (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemKind INTEGER,
    ItemType INTEGER,
    FontName TEXT,
    FontSize INTEGER,
    FontStyle INTEGER,
    FontColor TEXT,
    BackColor TEXT
);

-- The project's number formatting, one row per value type (ItemType): 0 Qty,
-- 1 Rate, 2 MarkupRate, 3 NetAmount, 4 Amount, higher types for pricing.
-- Decimal and DisplayDecimal -99 mean free; CalcMode 1 means not rounded.
CREATE TABLE FloatFormating (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemType INTEGER,
    Decimal INTEGER,
    FormulaMode INTEGER,
    DisplayDecimal INTEGER,
    CalcMode INTEGER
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
    ItemType INTEGER,
    RateType INTEGER,
    Qty DOUBLE,
    QtyExpr TEXT,
    Rate DOUBLE,
    RateExpr TEXT,
    NetAmount DOUBLE,
    AdjRatio DOUBLE,
    AdjRate DOUBLE,
    AdjAmount DOUBLE,
    MarkupRatio DOUBLE,
    MarkupRate DOUBLE,
    Amount DOUBLE,
    Unit TEXT,
    NetAmountExpr TEXT,
    IsNotUsed BOOLEAN DEFAULT 0,
    Flag INTEGER
);

CREATE TABLE BEExpandColumn (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Description TEXT,
    Formula TEXT
);

-- The values of the bill items in the expand columns of their bill.
CREATE TABLE BEExpandColumnDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    Value DOUBLE,
    ValueExpr TEXT,
    RateType INTEGER
);

CREATE TABLE BERateExpandColumnDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    Rate DOUBLE,
    RateExpr TEXT,
    RateType INTEGER
);

-- Quantities of bill items taken from other projects (ProjectID) and from the
-- take-off program, with the take-off work items and classifications.
CREATE TABLE BillItemQtyDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    BEQtyExpandDetailID INTEGER,
    ProjectID INTEGER REFERENCES ExternalProject(ItemID) ON DELETE CASCADE,
    Qty DOUBLE
);

CREATE TABLE JOVBQWorkItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Description TEXT
);

CREATE TABLE JOVBQClassifyInfo (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Description TEXT
);

CREATE TABLE JOVBQSubConditions (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BQWorkItemID INTEGER REFERENCES JOVBQWorkItem(ItemID) ON DELETE CASCADE,
    Description TEXT
);

CREATE TABLE JOVBillItemQtyDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    BEQtyExpandDetailID INTEGER,
    ProjectID INTEGER REFERENCES ExternalProject(ItemID) ON DELETE CASCADE,
    BQWorkItemID INTEGER,
    ClassifyID INTEGER,
    Qty DOUBLE
);

CREATE TABLE JOVBillItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE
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

-- Amount calculators, manual quantity sheets and the resource library.
CREATE TABLE ContractBillItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ContractRate DOUBLE,
    ContractAmount DOUBLE
);

-- Manual quantity sheets: a root (Type 4) per bill item and expand column
-- (ExpandColID 0 for the bill item's own quantity) and its cells (ItemPID).
CREATE TABLE ManualQtyDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES ManualQtyDetail(ItemID) ON DELETE CASCADE,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ExpandColID INTEGER,
    Type INTEGER,
    RowNum INTEGER,
    ColNum INTEGER,
    ValueExpr TEXT,
    Value DOUBLE,
    Reference BOOLEAN DEFAULT 0
);

-- The category tree of the pricing resources: a root (ItemType 0) per
-- project, categories and subcategories (ItemType 3) by kind (ItemKind).
CREATE TABLE PricingElement (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES PricingElement(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    ItemKind INTEGER,
    Description TEXT,
    ProjectID INTEGER
);

-- The resource library: resources (2, 4, 5, 6), headings (8), divider rows
-- (10, 11) and group rows (13), whose members name them through GroupID.
CREATE TABLE BasePricingItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES BasePricingItem(ItemID) ON DELETE CASCADE,
    PricingElementID INTEGER REFERENCES PricingElement(ItemID) ON DELETE CASCADE,
    GroupID INTEGER REFERENCES BasePricingItem(ItemID) ON DELETE SET NULL,
    ItemType INTEGER,
    Code TEXT,
    Description TEXT,
    Unit TEXT,
    Rate DOUBLE,
    RateExpr TEXT,
    Factor DOUBLE,
    FactorExpr TEXT,
    MarkUpRate DOUBLE,
    Remark TEXT,
    Brand TEXT,
    Supplier TEXT,
    State TEXT,
    RateDecimal INTEGER,
    RateFormulaMode INTEGER,
    FactorDecimal INTEGER,
    FactorFormulaMode INTEGER,
    MarkUpRateDecimal INTEGER,
    MarkUpRateFormulaMode INTEGER,
    PricingSourceType INTEGER,
    PricingSourceDesc TEXT,
    RelatedRL TEXT,
    Status INTEGER,
    CreatorName TEXT,
    CreatorEmail TEXT,
    LastModifyUserName TEXT,
    LastModifyUserEmail TEXT,
    LastModifyTime TEXT
);

-- Pricing items: the rate build-ups of bill items and the project's own rate
-- items, referring to library rows (RefBasePricingItemID) or to other pricing
-- items (RefPricingItemID).
CREATE TABLE PricingItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES PricingItem(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    BillItemID INTEGER,
    ItemFrom INTEGER,
    PricingElementID INTEGER,
    RefBasePricingItemID INTEGER,
    RefPricingItemID INTEGER,
    Code TEXT,
    Description TEXT,
    Unit TEXT,
    Remark TEXT,
    Brand TEXT,
    Supplier TEXT,
    State TEXT,
    Rate DOUBLE,
    RateExpr TEXT,
    Factor DOUBLE,
    FactorExpr TEXT
);
