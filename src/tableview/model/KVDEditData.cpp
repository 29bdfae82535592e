#include "KVDEditData.h"

#include "KVDItemEditData.h"
#include "KVDRangeFillingEditData.h"
#include "KVDResizeEditData.h"
#include "KVDSelectEditData.h"
#include "internal/KVDEditDataPrivate.h"

// Copies and assignments carry kind and editor, never the theme colour.

KVDEditData::KVDEditData()
    : d_ptr(new KVDEditDataPrivate)
{
}

KVDEditData::KVDEditData(EDIT_TYPE type, const QString &editor)
    : KVDEditData(*new KVDEditDataPrivate, type, editor)
{
}

KVDEditData::KVDEditData(const KVDEditData &other)
    : KVDEditData(*new KVDEditDataPrivate, other.getType(), other.getEditor())
{
}

KVDEditData::KVDEditData(KVDEditDataPrivate &d, EDIT_TYPE type, const QString &editor)
    : d_ptr(&d)
{
    d_ptr->type = type;
    d_ptr->editor = editor;
}

KVDEditData &KVDEditData::operator=(const KVDEditData &other)
{
    d_ptr->type = other.d_ptr->type;
    d_ptr->editor = other.d_ptr->editor;
    return *this;
}

KVDEditData::~KVDEditData()
{
    delete d_ptr;
}

KVDEditData::EDIT_TYPE KVDEditData::getType() const { return d_ptr->type; }
void KVDEditData::setType(EDIT_TYPE type) { d_ptr->type = type; }
QString KVDEditData::getEditor() const { return d_ptr->editor; }
void KVDEditData::setEditor(const QString &editor) { d_ptr->editor = editor; }
QColor KVDEditData::getThemeColor() const { return d_ptr->themeColor; }
void KVDEditData::setThemeColor(const QColor &color) { d_ptr->themeColor = color; }

namespace {
template<typename P>
P *priv(KVDEditDataPrivate *d)
{
    return static_cast<P *>(d);
}
} // namespace

KVDItemEditData::KVDItemEditData(EDIT_TYPE type, const QModelIndex &index)
    : KVDEditData(*new KVDItemEditDataPrivate, type, QString())
{
    priv<KVDItemEditDataPrivate>(d_ptr)->editIndex = index;
}

KVDItemEditData::KVDItemEditData(const KVDItemEditData &other)
    : KVDEditData(*new KVDItemEditDataPrivate, other.getType(), other.getEditor())
{
    priv<KVDItemEditDataPrivate>(d_ptr)->editIndex = other.getEditIndex();
}

KVDItemEditData &KVDItemEditData::operator=(const KVDItemEditData &other)
{
    KVDEditData::operator=(other);
    setEditIndex(other.getEditIndex());
    return *this;
}

bool KVDItemEditData::operator==(const KVDItemEditData &other) const
{
    return getType() == other.getType() && getEditIndex() == other.getEditIndex()
        && getEditor() == other.getEditor();
}

QModelIndex KVDItemEditData::getEditIndex() const { return priv<KVDItemEditDataPrivate>(d_ptr)->editIndex; }
void KVDItemEditData::setEditIndex(const QModelIndex &index) { priv<KVDItemEditDataPrivate>(d_ptr)->editIndex = index; }
QVariant KVDItemEditData::getEditData() const { return priv<KVDItemEditDataPrivate>(d_ptr)->editData; }
void KVDItemEditData::setEditData(const QVariant &data) { priv<KVDItemEditDataPrivate>(d_ptr)->editData = data; }

KVDSelectEditData::KVDSelectEditData(EDIT_TYPE type, const QModelIndex &index)
    : KVDEditData(*new KVDSelectEditDataPrivate, type, QString())
{
    setSelectIndex(index);
}

KVDSelectEditData::KVDSelectEditData(const KVDSelectEditData &other)
    : KVDEditData(*new KVDSelectEditDataPrivate, other.getType(), other.getEditor())
{
    setSelectIndex(other.getSelectIndex());
}

KVDSelectEditData &KVDSelectEditData::operator=(const KVDSelectEditData &other)
{
    KVDEditData::operator=(other);
    setSelectIndex(other.getSelectIndex());
    return *this;
}

QModelIndex KVDSelectEditData::getSelectIndex() const { return priv<KVDSelectEditDataPrivate>(d_ptr)->selectIndex; }
void KVDSelectEditData::setSelectIndex(const QModelIndex &index) { priv<KVDSelectEditDataPrivate>(d_ptr)->selectIndex = index; }

KVDRangeFillingEditData::KVDRangeFillingEditData(const QModelIndex &topLeft, const QModelIndex &bottomRight)
    : KVDRangeFillingEditData(ET_RANGE_FILL, topLeft, bottomRight)
{
}

KVDRangeFillingEditData::KVDRangeFillingEditData(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                 const QModelIndex &endIndex)
    : KVDRangeFillingEditData(ET_RANGE_FILL_END, topLeft, bottomRight)
{
    setEndIndex(endIndex);
}

KVDRangeFillingEditData::KVDRangeFillingEditData(EDIT_TYPE type, const QModelIndex &topLeft,
                                                 const QModelIndex &bottomRight)
    : KVDEditData(*new KVDRangeFillingEditDataPrivate, type, QString())
{
    auto *d = priv<KVDRangeFillingEditDataPrivate>(d_ptr);
    d->topLeft = topLeft;
    d->bottomRight = bottomRight;
}

KVDRangeFillingEditData::KVDRangeFillingEditData(const KVDRangeFillingEditData &other)
    : KVDEditData(*new KVDRangeFillingEditDataPrivate, other.getType(), other.getEditor())
{
    auto *d = priv<KVDRangeFillingEditDataPrivate>(d_ptr);
    d->topLeft = other.getTopLeft();
    d->bottomRight = other.getBottomRight();
    d->endIndex = other.getEndIndex();
}

KVDRangeFillingEditData &KVDRangeFillingEditData::operator=(const KVDRangeFillingEditData &other)
{
    KVDEditData::operator=(other);
    auto *d = priv<KVDRangeFillingEditDataPrivate>(d_ptr);
    d->topLeft = other.getTopLeft();
    d->bottomRight = other.getBottomRight();
    d->endIndex = other.getEndIndex();
    return *this;
}

QModelIndex KVDRangeFillingEditData::getTopLeft() const { return priv<KVDRangeFillingEditDataPrivate>(d_ptr)->topLeft; }
QModelIndex KVDRangeFillingEditData::getBottomRight() const { return priv<KVDRangeFillingEditDataPrivate>(d_ptr)->bottomRight; }
QModelIndex KVDRangeFillingEditData::getEndIndex() const { return priv<KVDRangeFillingEditDataPrivate>(d_ptr)->endIndex; }
void KVDRangeFillingEditData::setEndIndex(const QModelIndex &index) { priv<KVDRangeFillingEditDataPrivate>(d_ptr)->endIndex = index; }

KVDResizeEditData::KVDResizeEditData(EDIT_TYPE type, int sectionIndex, int sectionSize)
    : KVDEditData(*new KVDResizeEditDataPrivate, type, QString())
{
    auto *d = priv<KVDResizeEditDataPrivate>(d_ptr);
    d->sectionIndex = sectionIndex;
    d->sectionSize = sectionSize;
}

KVDResizeEditData::KVDResizeEditData(const KVDResizeEditData &other)
    : KVDEditData(*new KVDResizeEditDataPrivate, other.getType(), other.getEditor())
{
    auto *d = priv<KVDResizeEditDataPrivate>(d_ptr);
    d->sectionIndex = other.getSectionIndex();
    d->sectionSize = other.getSectionSize();
}

KVDResizeEditData::KVDResizeEditData(KVDResizeEditData &&other)
    : KVDResizeEditData(static_cast<const KVDResizeEditData &>(other))
{
}

KVDResizeEditData &KVDResizeEditData::operator=(const KVDResizeEditData &other)
{
    KVDEditData::operator=(other);
    auto *d = priv<KVDResizeEditDataPrivate>(d_ptr);
    d->sectionIndex = other.getSectionIndex();
    d->sectionSize = other.getSectionSize();
    return *this;
}

KVDResizeEditData &KVDResizeEditData::operator=(KVDResizeEditData &&other)
{
    return *this = static_cast<const KVDResizeEditData &>(other);
}

int KVDResizeEditData::getSectionIndex() const { return priv<KVDResizeEditDataPrivate>(d_ptr)->sectionIndex; }
int KVDResizeEditData::getSectionSize() const { return priv<KVDResizeEditDataPrivate>(d_ptr)->sectionSize; }
