#include "GInterfaceObject.h"
#include "GString.h"
#include "IKVDItemStyleDataChangeEvent.h"
#include "KVDEvent.h"
#include "KVDItemStyleData.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TestStyleObject : public IKVDItemStyleObject
{
public:
    QVariant value(int role, const KVDItemStyleState &state) const override
    {
        return role == 9 ? QVariant((state.selected ? 1 : 0) + state.state) : QVariant();
    }
    void addChangeListener(IKVDItemStyleDataChangeEvent *listener) override { listeners.push_back(listener); }
    void removeChangeListener(IKVDItemStyleDataChangeEvent *listener) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    std::vector<IKVDItemStyleDataChangeEvent *> listeners;
};

class CountingListener : public IKVDItemStyleDataChangeEvent
{
public:
    void onStyleDataChanged() override { ++changes; }
    int changes = 0;
};

class TrackedObject : public GInterfaceObject
{
public:
    explicit TrackedObject(bool *deleted) : m_deleted(deleted) {}
    ~TrackedObject() override { *m_deleted = true; }

private:
    bool *m_deleted;
};

class AnsweringReceiver : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Type(2005)) {
            auto *message = static_cast<KVDEvent *>(e);
            message->setResult(message->wParam() * 1000 + message->lParam());
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

TEST(KVDCommonObjects, StyleDataHandlesShareOneObjectAndTravelInVariants)
{
    KVDItemStyleData empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.value(9, {}).isValid());
    CountingListener listener;
    empty.addChangeListener(&listener); // nothing to register with

    auto object = std::make_shared<TestStyleObject>();
    KVDItemStyleData data(object);
    KVDItemStyleData copy = data;
    EXPECT_EQ(copy, data);
    EXPECT_NE(copy, empty);
    copy.addChangeListener(&listener);
    ASSERT_EQ(object->listeners.size(), 1u);
    data.removeChangeListener(&listener);
    EXPECT_TRUE(object->listeners.empty());
    EXPECT_EQ(data.value(9, {true, false, 4}).toInt(), 5);

    const QVariant v = QVariant::fromValue(data);
    EXPECT_EQ(v.value<KVDItemStyleData>(), data);

    std::weak_ptr<TestStyleObject> alive = object;
    object.reset();
    copy = empty;
    EXPECT_FALSE(alive.expired());
    data = KVDItemStyleData();
    KVDItemStyleData fromVariant = v.value<KVDItemStyleData>();
    EXPECT_FALSE(alive.expired());
}

TEST(KVDCommonObjects, InterfaceObjectDeletesItselfOnLastRelease)
{
    bool deleted = false;
    auto *object = new TrackedObject(&deleted);
    EXPECT_EQ(object->AddRef(), 2);
    void *found = nullptr;
    EXPECT_FALSE(object->QueryInterface(QUuid::createUuid(), &found));
    EXPECT_EQ(found, nullptr);
    ASSERT_TRUE(object->QueryInterface(GInterfaceObject::interfaceId(), &found));
    EXPECT_EQ(found, static_cast<void *>(object));
    EXPECT_EQ(object->Release(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_TRUE(deleted);
}

TEST(KVDCommonObjects, EventCarriesParametersAndTakesAnAnswer)
{
    AnsweringReceiver receiver;
    KVDEvent message(2005, 7, 3);
    EXPECT_EQ(int(message.type()), 2005);
    EXPECT_EQ(message.result(), 0);
    QCoreApplication::sendEvent(&receiver, &message);
    EXPECT_EQ(message.result(), 7003);

    const GString text = QStringLiteral("x");
    EXPECT_EQ(text, QString(QStringLiteral("x")));
}
