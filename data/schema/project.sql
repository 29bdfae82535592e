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
    Amount DOUBLE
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

-- Pricing items: rate build-ups of bill items and the project's resource list.
-- Links to other rows that can go away (library, category, Excel cell, bill
-- item, trade code) only clear; a deleted item takes its build-up lines with it.
CREATE TABLE PricingItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES PricingItem(ItemID) ON DELETE CASCADE,
    PricingElementID INTEGER REFERENCES PricingElement(ItemID) ON DELETE SET NULL,
    ItemType INTEGER,
    ItemFrom INTEGER,
    Code TEXT,
    Description TEXT,
    Unit TEXT,
    Qty DOUBLE,
    QtyExpr TEXT,
    Wastage DOUBLE,
    AdjustQty DOUBLE,
    Factor DOUBLE,
    ConversionFactor DOUBLE,
    Rate DOUBLE,
    RateExpr TEXT,
    AdjustAmount DOUBLE,
    PctProfit DOUBLE,
    FixProfit DOUBLE,
    MarkupAmount DOUBLE,
    RefBasePricingItemID INTEGER REFERENCES BasePricingItem(ItemID) ON DELETE SET NULL,
    RefPricingItemID INTEGER REFERENCES PricingItem(ItemID) ON DELETE SET NULL,
    LinkID INTEGER REFERENCES XLSTenderCellDetail(ItemID) ON DELETE SET NULL,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE SET NULL,
    ItemFromID INTEGER,
    Material DOUBLE,
    Labour DOUBLE,
    Equipment DOUBLE,
    Others DOUBLE,
    AllInRate DOUBLE,
    Status INTEGER,
    Remark TEXT,
    Brand TEXT,
    Supplier TEXT,
    State TEXT,
    WastageExpr TEXT,
    FactorExpr TEXT,
    PctProfitExpr TEXT,
    FixProfitExpr TEXT,
    QtyDecimal INTEGER,
    QtyFormulaMode INTEGER,
    WastageDecimal INTEGER,
    WastageFormulaMode INTEGER,
    AdjustQtyDecimal INTEGER,
    AdjustQtyFormulaMode INTEGER,
    RateDecimal INTEGER,
    RateFormulaMode INTEGER,
    FactorDecimal INTEGER,
    FactorFormulaMode INTEGER,
    AdjustAmountDecimal INTEGER,
    AdjustAmountFormulaMode INTEGER,
    PctProfitDecimal INTEGER,
    PctProfitFormulaMode INTEGER,
    FixProfitDecimal INTEGER,
    FixProfitFormulaMode INTEGER,
    MarkupAmountDecimal INTEGER,
    MarkupAmountFormulaMode INTEGER,
    RelatedRL INTEGER,
    PricingSourceType INTEGER,
    PricingSourceDesc TEXT,
    CreatorEmail TEXT,
    CreatorName TEXT,
    LastModifyUserEmail TEXT,
    LastModifyUserName TEXT,
    LastModifyTime DATETIME,
    TradeCodeID INTEGER REFERENCES TradeCode(ItemID) ON DELETE SET NULL,
    TradeCodeCustom TEXT
);

CREATE TABLE BillItemPricingItemRelation (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    PricingItemID INTEGER REFERENCES PricingItem(ItemID) ON DELETE SET NULL
);

-- Pricing items remembered from other projects (ProjectID: their ExternalProject row).
CREATE TABLE HistoryPricingItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES HistoryPricingItem(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Code TEXT,
    Description TEXT,
    Unit TEXT,
    Qty DOUBLE,
    Wastage DOUBLE,
    AdjustQty DOUBLE,
    Factor DOUBLE,
    Rate DOUBLE,
    AdjustAmount DOUBLE,
    PctProfit DOUBLE,
    FixProfit DOUBLE,
    MarkupAmount DOUBLE,
    BasePricingItemID INTEGER,
    PricingItemID INTEGER,
    Remark TEXT,
    ProjectID INTEGER,
    LastEditTime DATETIME,
    LastModifyUserName TEXT,
    LastModifyUserEmail TEXT,
    ItemFromID INTEGER,
    RefBasePricingItemID INTEGER,
    ProjectArea TEXT,
    TypeDescription TEXT,
    TenderDate TEXT,
    Brand TEXT,
    Supplier TEXT,
    State TEXT
);

CREATE TABLE PricingItemQtyDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    PricingItemID INTEGER REFERENCES PricingItem(ItemID) ON DELETE CASCADE,
    Description TEXT,
    Length DOUBLE,
    Width DOUBLE,
    Height DOUBLE,
    Timesing DOUBLE,
    Factor DOUBLE,
    Output DOUBLE,
    Remark TEXT
);

CREATE TABLE PricingItemRateDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    PricingItemID INTEGER REFERENCES PricingItem(ItemID) ON DELETE CASCADE,
    Description TEXT,
    CalcExpr TEXT,
    Rate DOUBLE,
    Remark TEXT
);

-- Which schedule-of-rates item of which project uses which rate-library row.
CREATE TABLE SORAndRLReferenceMap (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    SORProjectID INTEGER,
    SORPricingitemID INTEGER,
    RLPricingitemID INTEGER,
    RLBasePricingitemID INTEGER
);
