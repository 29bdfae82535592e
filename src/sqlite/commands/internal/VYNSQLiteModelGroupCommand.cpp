#include "VYNSQLiteModelGroupCommand.h"

#include "vyncommandstream.h"

#include <QDataStream>

VYNSQLiteModelGroupCommand::~VYNSQLiteModelGroupCommand()
{
    qDeleteAll(m_children);
}

int VYNSQLiteModelGroupCommand::count()
{
    return m_children.size();
}

bool VYNSQLiteModelGroupCommand::add(IVYNSQLiteModelCommand *command)
{
    if (!command)
        return false;
    m_children.append(command);
    return true;
}

IVYNSQLiteModelCommand *VYNSQLiteModelGroupCommand::get(int index)
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

bool VYNSQLiteModelGroupCommand::undo(IVYNSQLiteModel *model)
{
    for (int i = m_children.size() - 1; i >= 0; --i)
        m_children.at(i)->undo(model);
    return true;
}

bool VYNSQLiteModelGroupCommand::redo(IVYNSQLiteModel *model)
{
    for (IVYNSQLiteModelCommand *child : qAsConst(m_children))
        child->redo(model);
    return true;
}

void VYNSQLiteModelGroupCommand::saveToStream(QDataStream &stream)
{
    qint32 written = 0;
    for (IVYNSQLiteModelCommand *child : qAsConst(m_children)) {
        if (child->cmdID() < 1000)
            ++written;
    }
    stream << quint32(ID) << written;
    for (IVYNSQLiteModelCommand *child : qAsConst(m_children)) {
        if (child->cmdID() < 1000)
            child->saveToStream(stream);
    }
    stream << description();
}

IVYNSQLiteModelCommand *VYNSQLiteModelGroupCommand::restoreFromStream(QDataStream &stream)
{
    auto *group = new VYNSQLiteModelGroupCommand;
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        if (IVYNSQLiteModelCommand *child = readCommand(stream))
            group->m_children.append(child);
    }
    QString text;
    stream >> text;
    group->setDescription(text);
    return group;
}

void VYNSQLiteModelGroupCommand::truncate(int index)
{
    while (m_children.size() > qMax(0, index))
        delete m_children.takeLast();
}
