#include "projectmodel.h"

#include "VYNGraph.h"
#include "VYNPDFPageData.h"

using dbeventtest::ProjectModel;

namespace {

// Three page elements A, B, C with one e-tender page each.
class PDFPageDataTest : public ProjectModel
{
protected:
    void SetUp() override
    {
        ProjectModel::SetUp();
        if (HasFatalFailure())
            return;
        tender = addRow("ETender", {{"ItemType", 0}});
        for (int i = 0; i < 3; ++i) {
            elements.append(addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 3}}));
            pages.append(addRow("ETenderPage", {{"ETenderID", tender->id()}, {"PageIndex", i + 1},
                                                {"VirtualPageIndex", -1}, {"BillElementID", elements.last()->id()}}));
        }
    }

    // A summary row on the page of element from linking the page of element to.
    IVYNRecordPtr link(int from, int to)
    {
        return addRow("BillItemSummary", {{"ItemType", 104}, {"BillElementID", elements.at(from)->id()},
                                          {"LinkPageID", pages.at(to)->id()}});
    }

    QString name(int index) const { return QString::number(pages.at(index)->id()); }

    IVYNRecordPtr tender;
    IVYNRecordList elements;
    IVYNRecordList pages;
};

} // namespace

TEST_F(PDFPageDataTest, KeepsOneEdgePerLinkAndNeverACycle)
{
    link(0, 1);
    VYNPDFPageData data(m_model.get());
    VYNGraph *graph = data.pageGraph();
    EXPECT_EQ(graph->getIncomingVertex(name(1)), QStringList{name(0)});

    // A second row with the same link counts; the edge stays until both are gone.
    const IVYNRecordPtr twice = link(0, 1);
    const IVYNRecordPtr back = link(1, 0);
    EXPECT_TRUE(graph->getIncomingVertex(name(0)).isEmpty());
    table("BillItemSummary")->removeRecord(twice);
    EXPECT_EQ(graph->getIncomingVertex(name(1)), QStringList{name(0)});

    // A null link adds nothing; setting it adds the edge, clearing it removes it.
    const IVYNRecordPtr later = addRow("BillItemSummary", {{"ItemType", 104}, {"BillElementID", elements.at(2)->id()}});
    EXPECT_TRUE(graph->getIncomingVertex(name(0)).isEmpty());
    later->setAsInteger("LinkPageID", pages.at(0)->id());
    EXPECT_EQ(graph->getIncomingVertex(name(0)), QStringList{name(2)});
    later->setIsNull("LinkPageID");
    EXPECT_TRUE(graph->getIncomingVertex(name(0)).isEmpty());

    // A page linked to itself adds no edge.
    link(2, 2);
    EXPECT_TRUE(graph->getIncomingVertex(name(2)).isEmpty());
    Q_UNUSED(back)
}

TEST_F(PDFPageDataTest, BroughtForwardEntitiesMarkTheirElements)
{
    const IVYNRecordPtr schema =
        addRow("ETenderPageSchema", {{"ETenderID", tender->id()}, {"PageIndex", 2}, {"VirtualPageIndex", -1}});
    const IVYNRecordPtr orphanSchema =
        addRow("ETenderPageSchema", {{"ETenderID", tender->id()}, {"PageIndex", 9}, {"VirtualPageIndex", -1}});
    VYNPDFPageData data(m_model.get());
    const IVYNRecordPtr entity = addRow("ETenderPageEntifySchema", {{"ETenderPageSchemaID", schema->id()}, {"ItemType", 9}});
    EXPECT_EQ(*data.BFData(), QSet<int>{elements.at(1)->id()});
    addRow("ETenderPageEntifySchema", {{"ETenderPageSchemaID", schema->id()}, {"ItemType", 9}});
    addRow("ETenderPageEntifySchema", {{"ETenderPageSchemaID", orphanSchema->id()}, {"ItemType", 9}});
    EXPECT_EQ(data.BFData()->size(), 1);
    entity->setAsInteger("ItemType", 3);
    EXPECT_TRUE(data.BFData()->isEmpty());
    entity->setAsInteger("ItemType", 9);
    EXPECT_EQ(data.BFData()->size(), 1);
}

TEST_F(PDFPageDataTest, MovingASummaryRowToAnotherElementMovesItsEdge)
{
    VYNPDFPageData data(m_model.get());
    VYNGraph *graph = data.pageGraph();
    // Rows written field by field: the link first, the element afterwards.
    const IVYNRecordPtr row = addRow("BillItemSummary", {{"ItemType", 104}, {"LinkPageID", pages.at(1)->id()}});
    EXPECT_TRUE(graph->getIncomingVertex(name(1)).isEmpty());
    row->setAsInteger("BillElementID", elements.at(0)->id());
    EXPECT_EQ(graph->getIncomingVertex(name(1)), QStringList{name(0)});
    row->setAsInteger("BillElementID", elements.at(2)->id());
    EXPECT_EQ(graph->getIncomingVertex(name(1)), QStringList{name(2)});
}
