#include "VYNProjListSimpleFrameNew.h"

#include "VYNFont.h"
#include "VYNProjListSimpleModelNew.h"
#include "VYNProjListTableView.h"
#include "VYNProjectInfo.h"
#include "VYNProjectListToopTip.h"
#include "VYNStyleHelper.h"
#include "VYNTableViewStyle.h"
#include "VYNXMLIOGridStyleDelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

VYNProjListSimpleFrameNew::VYNProjListSimpleFrameNew(IVYNProject *, QWidget *parent, Qt::WindowFlags flags,
                                               VYNCWProjectList::TProjectsType kind)
    : VYNProjectListFrameBase(nullptr, parent, flags)
{
    initializeFrame(kind);
    initializeConnections();
}

VYNProjListSimpleFrameNew::~VYNProjListSimpleFrameNew()
{
    // The style watches the view, which the frame's children outlive this body.
    delete m_gridStyleDelegate;
}

void VYNProjListSimpleFrameNew::initializeFrame(const VYNCWProjectList::TProjectsType &kind)
{
    m_model = new VYNProjListSimpleModelNew(this, kind);
    m_tableView = new VYNProjListTableView(nullptr);
    m_gridStyleDelegate = new VYNXMLIOGridStyleDelegate(new VYNTableViewStyle(m_tableView),
                                                        QStringLiteral("MinLibProjectListViewStyle"), QString(), true);
    m_tableView->setModel(m_model);
    setTableViewProp();

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    setLayout(layout);
    setStyleSheet(QStringLiteral("VYNProjListSimpleFrameNew{ background - color: #FFFFFF; border - radius: 0px; }"));
}

void VYNProjListSimpleFrameNew::setTableViewProp()
{
    m_gridStyleDelegate->loadStyle();
    VYNFont font;
    font.setWeight(75);
    font.setPixelSize(12);
    font.setFamily(QStringLiteral("Arial"));
    m_tableView->horizontalHeader()->setFont(font);

    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->verticalHeader()->setVisible(false);
    m_tableView->verticalHeader()->setDefaultSectionSize(40);
    m_tableView->horizontalHeader()->setMinimumSectionSize(80);
    m_tableView->horizontalHeader()->setFixedHeight(40);
    m_tableView->horizontalHeader()->setSectionsMovable(false);
    m_tableView->horizontalHeader()->setSectionsClickable(false);
    m_tableView->setWordWrap(false);
    m_tableView->setAutoFillBackground(true);
    m_tableView->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{            background-color: rgb(255, 255, 255); border-style: solid; border-width: 0px 0px 0px 0px;"
        "            border-color: rgb(222, 226, 229);}            QHeaderView{ background-color:rgb(255, 255, 255);"
        "font-family: Arial; font-weight:bold; font-size:12px;color:#333333;}"));
    m_tableView->setStyleSheet(QStringLiteral(
        "QTableView{border:none;background:rgb(255, 255, 255);}            QTableView::item{font-family:arial;"
        "font-size:12px;color:#5B5B5B;border-top:1px solid rgba(227,227,227);}"
        "            QTableView::item:selected{background-color:#E6F2FF;}"));

    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->viewport()->installEventFilter(new VYNProjectListToopTip(m_tableView));
    VYNStyleHelper::getInstance()->setStyle(m_tableView->verticalScrollBar(), QStringLiteral("default"));
    VYNStyleHelper::getInstance()->setStyle(m_tableView->horizontalScrollBar(), QStringLiteral("default"));
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setAlternatingRowColors(false);
    m_tableView->setShowGrid(false);
    m_tableView->setMouseTracking(true);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void VYNProjListSimpleFrameNew::initializeConnections()
{
    connect(m_tableView, &QAbstractItemView::clicked, this, &VYNProjListSimpleFrameNew::onClickedIndex);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &VYNProjListSimpleFrameNew::onDoubleClick);
    connect(m_model, &VYNProjectListModelBase::selectGuidSignal, this, &VYNProjListSimpleFrameNew::onAfterProjectRemove);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &VYNProjListSimpleFrameNew::onCurrentRowChanged);
}

bool VYNProjListSimpleFrameNew::getSelProject(QString &projectName, QString &projectGuid)
{
    projectGuid = m_model->currentGuid();
    projectName = m_model->currentProjectName();
    return true;
}

void VYNProjListSimpleFrameNew::onDoubleClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (VYNProjectInfo *project = m_model->projectAt(index.row()))
        emit doubleClick(project->name(), project->guid());
}

void VYNProjListSimpleFrameNew::onClickedIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // No reset, so the view keeps its scroll position.
    if (VYNProjectInfo *project = m_model->projectAt(index.row()))
        m_model->setCurrentGuid(project->guid(), false);
}

void VYNProjListSimpleFrameNew::onAfterProjectRemove(const QString &strGuid)
{
    if (VYNProjectInfo *project = m_model->projectByGuid(strGuid)) {
        const QString guid = project->guid();
        m_model->setCurrentGuid(guid, true);
        m_tableView->setCurrentIndex(m_model->index(m_model->rowOfProject(guid), 0));
    }
}

void VYNProjListSimpleFrameNew::onCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid()) {
        emit selectedValid(false);
        return;
    }
    emit selectedValid(m_model->projectAt(current.row()) != nullptr);
}
