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
    TypeDescription TEXT,
    Flags INTEGER,
    ProjectGUIDEx TEXT,
    ProductRuleType INTEGER,
    OrginReportPublishVersion TEXT,
    ActiveSCGroupID INTEGER REFERENCES SCProject(ItemID) ON DELETE SET NULL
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
    recno INTEGER,
    Locked BOOLEAN,
    LockedPassWord TEXT,
    TenderProjGUID TEXT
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
    ItemFrom INTEGER,
    SN TEXT,
    Unit TEXT,
    Remark TEXT,
    Flag INTEGER,
    NetAmountExpr TEXT,
    AdjRatioExpr TEXT,
    MarkupRatioExpr TEXT,
    BackupAmountExpr TEXT,
    ReferenceStatus INTEGER,
    PrintToReport BOOLEAN,
    PageBreakFlag INTEGER,
    IsNotUsed BOOLEAN,
    NotUsedDes TEXT,
    AddendumItemID INTEGER,
    ElementCodeID INTEGER REFERENCES ElementCode(ItemID) ON DELETE SET NULL,
    ElementCodeCustom TEXT,
    TradeCodeID INTEGER REFERENCES TradeCode(ItemID) ON DELETE SET NULL,
    TradeCodeCustom TEXT,
    Trade TEXT,
    TradeUnit TEXT,
    TradeFactor DOUBLE,
    QtyDecimal INTEGER,
    QtyFormulaMode INTEGER,
    RateDecimal INTEGER,
    RateFormulaMode INTEGER,
    MarkupRateDecimal INTEGER,
    MarkupRateFormulaMode INTEGER,
    NetAmountDecimal INTEGER,
    NetAmountFormulaMode INTEGER,
    AmountDecimal INTEGER,
    AmountFormulaMode INTEGER,
    SORCode TEXT
);


CREATE TABLE BEExpandColumn (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Description TEXT,
    Formula TEXT,
    FrontColumn TEXT
);

-- One summary row per bill (105), element (106) and page (107), mirroring the
-- tree like the head rows of BillItem, and the lines of summary pages (104).
-- A line links another e-tender page (LinkPageID); further links of a line are
-- rows whose MasterItemID names the line.
CREATE TABLE BillItemSummary (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES BillItemSummary(ItemID) ON DELETE CASCADE,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    MasterItemID INTEGER,
    LinkPageID INTEGER REFERENCES ETenderPage(ItemID) ON DELETE SET NULL,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE SET NULL,
    Description TEXT,
    Amount DOUBLE,
    PerUnit DOUBLE,
    TotalUnit DOUBLE
);

-- The amount units of a bill and of its total columns.
CREATE TABLE BillAmountUnits (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    BEExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    UnitsExpr TEXT,
    Used BOOLEAN
);

-- Columns of a bill's grid shown under one header. Removing a group leaves its members.
CREATE TABLE GridGroup (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    StyleType INTEGER,
    Description TEXT
);

CREATE TABLE GridGroupDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    GroupID INTEGER,
    ColumnName TEXT,
    isExpandColumn BOOLEAN
);

-- The saved names of the final summary sections: one row, a JSON array.
CREATE TABLE SectionSummaryRelation (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Section TEXT
);

-- The column order of each bill's bill item grid, and the shipped default order
-- (SceneFlag 1 for contract projects, 0 for the others).
CREATE TABLE BillItemColumnOrderUser (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE,
    ColumnName TEXT
);

CREATE TABLE BillItemColumnOrderDefault (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ColumnName TEXT,
    SceneFlag INTEGER
);

-- Tender documents (ItemType 0 PDF, 1 Excel) and their pages, real
-- (VirtualPageIndex -1) and virtual, each bound to a page element.
CREATE TABLE ETender (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Description TEXT,
    FileName TEXT,
    MD5 TEXT,
    PageCount INTEGER,
    Languages INTEGER,
    ItemType INTEGER,
    AddendumNo INTEGER
);

CREATE TABLE ETenderPage (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ETenderID INTEGER REFERENCES ETender(ItemID) ON DELETE CASCADE,
    PageIndex INTEGER,
    VirtualPageIndex INTEGER,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE SET NULL,
    PageType INTEGER,
    PageDetailType INTEGER,
    IsActualPageType BOOLEAN,
    PageNo TEXT,
    PageState INTEGER,
    ModifyStatus INTEGER
);

-- The recognised page image of each page and the entities marked on it.
CREATE TABLE ETenderPageSchema (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ETenderID INTEGER REFERENCES ETender(ItemID) ON DELETE CASCADE,
    PageIndex INTEGER,
    VirtualPageIndex INTEGER,
    RotationAngle INTEGER,
    UIRotationAngle INTEGER,
    Resolution INTEGER,
    Width INTEGER,
    Height INTEGER,
    Template BOOLEAN,
    TemplateDescription TEXT
);

CREATE TABLE ETenderPageEntifySchema (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ETenderPageSchemaID INTEGER REFERENCES ETenderPageSchema(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    "Left" DOUBLE,
    "Top" DOUBLE,
    "Right" DOUBLE,
    "Bottom" DOUBLE,
    RotationAngle INTEGER,
    Description TEXT,
    IsAdjustCoords BOOLEAN,
    IgnoreInsertedText BOOLEAN
);

-- The grid of a recognised page: rows standing for bill items or summary rows,
-- their cells per entity column and the text lines of each cell.
CREATE TABLE ETenderPageRow (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ETenderPageID INTEGER REFERENCES ETenderPage(ItemID) ON DELETE CASCADE,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    BreakdownItemID INTEGER,
    BillItemSummaryID INTEGER REFERENCES BillItemSummary(ItemID) ON DELETE CASCADE,
    ItemAttrs INTEGER
);

CREATE TABLE ETenderPageCell (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ETenderPageRowID INTEGER REFERENCES ETenderPageRow(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    "Left" DOUBLE,
    "Top" DOUBLE,
    "Right" DOUBLE,
    "Bottom" DOUBLE,
    ValueValid BOOLEAN,
    FontName TEXT,
    FontSize DOUBLE,
    FontStyle INTEGER,
    IgnoreInsertedText BOOLEAN
);

CREATE TABLE ETenderPageLine (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ETenderPageCellID INTEGER REFERENCES ETenderPageCell(ItemID) ON DELETE CASCADE,
    Value TEXT,
    "Left" DOUBLE,
    "Top" DOUBLE,
    "Right" DOUBLE,
    "Bottom" DOUBLE,
    IsAdjustCoords BOOLEAN,
    CharWidth DOUBLE
);

-- The values of the bill items in the expand columns of their bill.
CREATE TABLE BEExpandColumnDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    Value DOUBLE,
    ValueExpr TEXT,
    RateType INTEGER,
    ValueDecimal INTEGER,
    ValueFormulaMode INTEGER,
    Formula TEXT
);

CREATE TABLE BECustomExpandColumnDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    Description TEXT
);

-- The values of summary rows in the expand columns.
CREATE TABLE BSExpandColumnDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillSummaryItemID INTEGER REFERENCES BillItemSummary(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    Value DOUBLE
);

CREATE TABLE BERateExpandColumnDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE,
    Rate DOUBLE,
    RateExpr TEXT,
    RateType INTEGER,
    RateDecimal INTEGER,
    RateFormulaMode INTEGER
);

-- Quantities of bill items taken from other projects (ProjectID) and from the
-- take-off program, with the take-off work items and classifications.
CREATE TABLE BillItemQtyDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    BEQtyExpandDetailID INTEGER,
    ProjectID INTEGER REFERENCES ExternalProject(ItemID) ON DELETE CASCADE,
    Qty DOUBLE,
    ItemPID INTEGER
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
    WorkItemID INTEGER REFERENCES JOVBQWorkItem(ItemID) ON DELETE CASCADE,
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
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    IsUsed BOOLEAN,
    QtyExpr TEXT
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

-- Bill items: summary rows, codes, breakdowns, pricing links and Excel quantities.
CREATE TABLE ElementCode (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES ElementCode(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Code TEXT,
    Description TEXT
);

CREATE TABLE TradeCode (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES TradeCode(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Code TEXT,
    Description TEXT
);

-- Breakdown lines of a bill item: ItemType 0 header, 2 total line.
CREATE TABLE ItemBreakdown (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Item TEXT,
    Description TEXT,
    Percentage DOUBLE,
    PercentageExpr TEXT,
    Unit TEXT,
    Rate DOUBLE,
    RateExpr TEXT,
    ApplyUnit TEXT,
    -- Header line: bits of the hidden grid columns.
    HideColumns INTEGER,
    RateType INTEGER
);


-- Cells of imported Excel tender workbooks and the quantities taken from them.
CREATE TABLE XLSTenderCellDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    Value DOUBLE
);

CREATE TABLE BillItemQtyXlsDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    BEExpandDetailID INTEGER,
    XlsCellItemID INTEGER REFERENCES XLSTenderCellDetail(ItemID) ON DELETE CASCADE
);

-- Contract values of the bill items of post-contract projects, one row per bill item.
CREATE TABLE ContractBillItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    ContractRate DOUBLE,
    ContractRateExpr TEXT,
    ContractRateDecimal INTEGER,
    ContractRateFormulaMode INTEGER,
    ContractAmount DOUBLE,
    ContractAmountExpr TEXT,
    ContractAmountDecimal INTEGER,
    ContractAmountFormulaMode INTEGER,
    BudgetQty DOUBLE,
    BudgetQtyExpr TEXT,
    BudgetQtyDecimal INTEGER,
    BudgetQtyFormulaMode INTEGER,
    PageNo TEXT
);

-- Subcontracting: groups (ItemType 0), the subcontract projects of a group (1)
-- and, under a project, mirror nodes (2, 3, 4) of the bills, elements and
-- pages (BillElementID) whose bill items are let in it.
CREATE TABLE SCProject (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    ItemPID INTEGER REFERENCES SCProject(ItemID) ON DELETE CASCADE,
    ItemType INTEGER,
    Description TEXT,
    BillElementID INTEGER REFERENCES BillElement(ItemID) ON DELETE CASCADE
);

-- One row per bill item let in a subcontract project, with its subcontract
-- value; Amount is worked out while it is null.
CREATE TABLE SCItem (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    SCProjectID INTEGER REFERENCES SCProject(ItemID) ON DELETE CASCADE,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    Value DOUBLE,
    ValueType INTEGER,
    Amount DOUBLE,
    SCName TEXT,
    SCRemark TEXT
);

-- Subcontract rate lines of a bill item: a factor on SCRate/SCAmount or a net
-- rate. SCItemID names the assignment a line was made for (empty: every
-- group); it is no link, since a line outlives its assignment and then no
-- longer counts.
CREATE TABLE SubconRateDetail (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    BillItemID INTEGER REFERENCES BillItem(ItemID) ON DELETE CASCADE,
    SCItemID INTEGER,
    Description TEXT,
    SCRate DOUBLE,
    SCAmount DOUBLE,
    Factor DOUBLE,
    FactorExpr TEXT,
    NetRate DOUBLE,
    NetRateExpr TEXT,
    NetAmount DOUBLE
);

-- The expand columns that belong to a subcontract group.
CREATE TABLE SCProjectExpandColRelation (
    ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    recno INTEGER,
    SCProjectID INTEGER REFERENCES SCProject(ItemID) ON DELETE CASCADE,
    ExpandColumnID INTEGER REFERENCES BEExpandColumn(ItemID) ON DELETE CASCADE
);

-- The newest version the upgrade steps know.
INSERT INTO DatabaseInfo (DBVersion, ReleaseDate) VALUES ('2.0.0.130', date());

INSERT INTO ProjectInfo (ItemID, recno, ProjectKind, ProjectType, ProjectState, ProjectAmount)
VALUES (1, 0, 1, 0, 0, 0);

INSERT INTO BillElement (ItemID, recno, ItemType, ItemKind, ItemTypeEx, Description, ProjectID, ItemFrom)
VALUES (1, 0, 0, 0, 0, '', 1, 0);

-- The default column order of a bill item grid for projects other than contracts.
INSERT INTO BillItemColumnOrderDefault (ItemID, recno, ColumnName, SceneFlag) VALUES
    (1, 0, 'ItemType', 0),
    (2, 1, 'SN', 0),
    (3, 2, 'Description', 0),
    (4, 3, 'Unit', 0),
    (5, 4, 'Qty', 0),
    (6, 5, 'VirtualColumnSC', 0),
    (7, 6, 'SORCode', 0),
    (8, 7, 'Rate', 0),
    (9, 8, 'VirtualColumnMaterialRate', 0),
    (10, 9, 'VirtualColumnLaborRate', 0),
    (11, 10, 'VirtualColumnEquipRate', 0),
    (12, 11, 'VirtualColumnOtherRate', 0),
    (13, 12, 'NetAmount', 0),
    (14, 13, 'VirtualColumnMaterialRateAmount', 0),
    (15, 14, 'VirtualColumnLaborRateAmount', 0),
    (16, 15, 'VirtualColumnEquipRateAmount', 0),
    (17, 16, 'VirtualColumnOtherRateAmount', 0),
    (18, 17, 'AdjRatio', 0),
    (19, 18, 'AdjRate', 0),
    (20, 19, 'AdjAmount', 0),
    (21, 20, 'MarkupRatio', 0),
    (22, 21, 'MarkupRate', 0),
    (23, 22, 'Amount', 0),
    (24, 23, 'TradeCodeID', 0),
    (25, 24, 'TradeUnit', 0),
    (26, 25, 'TradeFactor', 0),
    (27, 26, 'TradeQty', 0),
    (28, 27, 'ElementCodeID', 0),
    (29, 28, 'Remark', 0);

-- The default column order of a contract project's bill item grid.
INSERT INTO BillItemColumnOrderDefault (ItemID, recno, ColumnName, SceneFlag) VALUES
    (30, 29, 'ItemType', 1),
    (31, 30, 'PageNo', 1),
    (32, 31, 'SN', 1),
    (33, 32, 'Description', 1),
    (34, 33, 'Unit', 1),
    (35, 34, 'VirtualColumnSC', 1),
    (36, 35, 'SORCode', 1),
    (37, 36, 'BudgetQty', 1),
    (38, 37, 'Rate', 1),
    (39, 38, 'VirtualColumnMaterialRate', 1),
    (40, 39, 'VirtualColumnLaborRate', 1),
    (41, 40, 'VirtualColumnEquipRate', 1),
    (42, 41, 'VirtualColumnOtherRate', 1),
    (43, 42, 'NetAmount', 1),
    (44, 43, 'VirtualColumnMaterialRateAmount', 1),
    (45, 44, 'VirtualColumnLaborRateAmount', 1),
    (46, 45, 'VirtualColumnEquipRateAmount', 1),
    (47, 46, 'VirtualColumnOtherRateAmount', 1),
    (48, 47, 'AdjRatio', 1),
    (49, 48, 'AdjRate', 1),
    (50, 49, 'AdjAmount', 1),
    (51, 50, 'MarkupRatio', 1),
    (52, 51, 'MarkupRate', 1),
    (53, 52, 'Amount', 1),
    (54, 53, 'Qty', 1),
    (55, 54, 'ContractRate', 1),
    (56, 55, 'ContractAmount', 1),
    (57, 56, 'TradeCodeID', 1),
    (58, 57, 'TradeUnit', 1),
    (59, 58, 'TradeFactor', 1),
    (60, 59, 'TradeQty', 1),
    (61, 60, 'ElementCodeID', 1),
    (62, 61, 'Remark', 1);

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
