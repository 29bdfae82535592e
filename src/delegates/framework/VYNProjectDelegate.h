#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"
#include "VYNBusinessDelegate.h"
#include "VYNFloatFormatingCache.h"

#include <QLocale>
#include <QMap>
#include <QString>
#include <QVariant>

class IVYNTable;
class IVYNFieldSchema;
class IVYNProjectDelegates;
class IVYNSubConDelegate;
class VYNProjectDelegates;
struct VYNJovLinkKey;

// The base of every delegate of an open project: answers what concerns the
// project as a whole ("ProjectInfo", information lines, text styles, resource
// codes, external projects) and formats and rounds numbers by the project's
// "FloatFormating" rows.
class VYNBUSINESSDELEGATES_EXPORT VYNProjectDelegate : public VYNBusinessDelegate, public virtual IVYNProjectDelegate
{
public:
    VYNProjectDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNProjectDelegate() override;

    // Called after the project's name changed.
    virtual void onProjectInfoChanged();
    // The value field of a float formatting type: "Qty", "Rate", "MarkupRate",
    // "NetAmount", "Amount" for 0 to 4, empty for others.
    virtual QString floatFormatingFieldName(floatformating::VYNItemType type);
    // The project's formatting of the type; overrides take the record's own settings.
    virtual VYNFloatFormating floatFormatingOf(floatformating::VYNItemType type, const IVYNRecordPtr &record);

    IVYNRecordPtr projectInfoRecord() override;
    IVYNRecordPtr findProjectInfoByGuid(const QString &guid) override;
    QString projectGuid() override;
    void setProjectName(const QString &name) override;
    IVYNRecordPtr findRecordByRecno(const QString &tableName, int recno) override;
    bool loadTextStyles(int itemKind, VYNTextStyleSet *styles) override;
    QString formatFloatValue(floatformating::VYNItemType type, double value, const IVYNRecordPtr &record,
                             bool thousandsSeparator, bool padZeros) override;
    IVYNRecordPtr floatFormatingRecord(floatformating::VYNItemType type) override;
    QMap<floatformating::VYNItemType, IVYNRecordPtr> floatFormatingRecords() override;
    IVYNRecordPtr findResourceByCode(const QString &code, bool fromLibraryOnly) override;
    QString generateResourceCode(const QString &code) override;
    QString uniqueCodeWithSuffix(const QString &code) override;
    double recalcProjectAmount() override;
    QString projectAmountText() override;
    double projectAmount() override;
    IVYNRecordPtr obtainExternalProject(IVYNProjectDelegate *otherProject) override;
    IVYNRecordPtr findExternalProject(const QString &guid) override;
    void removeExternalProject(const IVYNRecordPtr &externalProject) override;
    void removeExternalProjectByGuid(const QString &guid) override;
    void removeExternalProjectById(int id) override;
    int projectKind() override;
    int projectType() override;
    int projectState() override;
    void setProjectState(projectinfo::VYNProjectState state) override;
    IVYNRecordPtr addProjectInfoDetail(const QString &name, const QString &content, int position) override;
    bool setProjectInfoDetailValue(int id, const QString &fieldName, const QVariant &value) override;
    void removeProjectInfoDetail(int id) override;
    IVYNRecordList projectInfoDetails() override;
    VYNFloatFormating floatFormating(floatformating::VYNItemType type) override;
    int calcMode(floatformating::VYNItemType type) override;
    int itemTypeOf(const IVYNRecordPtr &record) override;
    int externalProjectItemType(int id) override;

    // The registry as a project registry; null for another kind of registry.
    VYNProjectDelegates *projectDelegates() const;
    // The same registry by its interface, through which the topics reach their
    // sibling delegates; null for another kind of registry.
    IVYNProjectDelegates *projectDelegatesInterface() const;
    // The registry's subcontract delegate by its interface (the registry hands
    // out the class itself, which only the subcontract topic knows); null
    // without a project registry.
    IVYNSubConDelegate *subConDelegateInterface() const;
    static int projectKindOf(const IVYNRecordPtr &projectInfo);
    static int projectTypeOf(const IVYNRecordPtr &projectInfo);
    IVYNRecordPtr findExternalProjectById(int id);
    // Frees the quantities that a bill item takes from external projects of one kind.
    void releaseQuantityLink(const VYNJovLinkKey &key);

    // Appends zeros up to the display decimals; exponent texts are left alone.
    static void padToDisplayDecimal(QVariant &value, const VYNFloatFormating &formating);
    // The value rounded as it is stored; a null record leaves it unchanged.
    double roundValue(floatformating::VYNItemType type, const IVYNRecordPtr &record, double value);
    // The field's value rounded by the formatting of the record that owns it; 0 for a null field.
    double roundFieldValue(floatformating::VYNItemType type, const IVYNFieldPtr &field);
    // The owning bill item of an expand-column value or contract row; else the record itself.
    static IVYNRecordPtr formatingRecordOf(const IVYNRecordPtr &record);
    // A value computed from an expression with a division keeps at most six decimals.
    static QVariant limitExprDecimals(const IVYNFieldPtr &field, const QString &exprFieldName, const QVariant &value,
                                      int thousands);
    // As limitExprDecimals, but exprColumn may also be the expression text itself
    // when the record has no column of that name; mode 1 groups thousands.
    static QVariant roundQuotientValue(const IVYNFieldPtr &field, const QString &exprColumn, const QVariant &value,
                                       int mode);

protected:
    // E-mail -> name of the users that the collaboration back end knows.
    QMap<QString, QString> userNames;
    // Fixed-form texts (dates with English month names).
    QLocale locale;
    // The last rate accepted for a resource column of a bill item, as text.
    QString lastRateText;

private:
    // The value's text cut to six decimals when the expression it came from divides.
    static QVariant limitQuotientDecimals(const QString &expression, const QVariant &value, bool thousands);
    void loadFloatFormatings();
    void removeTakeoffRecords(const IVYNRecordList &details);
    double roundByFormating(floatformating::VYNItemType type, const VYNFloatFormating &formating, double value,
                            const IVYNFieldPtr &valueField);

    QMap<floatformating::VYNItemType, IVYNRecordPtr> m_floatFormatings;
    IVYNTable *m_floatFormatingTable = nullptr;
    IVYNFieldSchema *m_calcModeField = nullptr;
    // Read with every formatted cell: looked up once with the rows.
    IVYNFieldSchema *m_decimalField = nullptr;
    IVYNFieldSchema *m_formulaModeField = nullptr;
    IVYNFieldSchema *m_displayDecimalField = nullptr;
    // The settings above as last read, per type.
    VYNFloatFormatingCache m_floatFormatingCache;
};
