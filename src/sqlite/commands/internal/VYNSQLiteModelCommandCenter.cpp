#include "VYNSQLiteModelCommandCenter.h"

#include "IVYNSQLiteModelCommandCenterNotifier.h"
#include "VYNSQLiteModel.h"
#include "VYNSQLiteModelCommandFileReader.h"
#include "VYNSQLiteModelCommandFileWriter.h"
#include "VYNSQLiteModelGroupCommand.h"
#include "vyncommandstream.h"

#include "VYNLog.h"

#include <QDataStream>
#include <QMutexLocker>

#include <memory>

namespace {

// A replayed step succeeds only when every command in it does.
bool redoStrictly(IVYNSQLiteModelCommand *command, IVYNSQLiteModel *model)
{
    if (auto *group = dynamic_cast<VYNSQLiteModelGroupCommand *>(command)) {
        for (int i = 0; i < group->count(); ++i) {
            if (!redoStrictly(group->get(i), model))
                return false;
        }
        return true;
    }
    return command->redo(model);
}

IVYNSQLiteModelCommand *copyCommand(IVYNSQLiteModelCommand *command)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_6);
        command->saveToStream(out);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    IVYNSQLiteModelCommand *copy = readCommand(in);
    if (copy)
        copy->setDescription(command->description());
    return copy;
}

// While commands are undone or redone: no cached calculated values, events paused and a
// transaction of its own when none is open. Whatever a step throws, the model comes out
// with its cache switch as before, events running and the work committed.
class ReplayScope
{
public:
    explicit ReplayScope(VYNSQLiteModel *model)
        : m_model(model)
        , m_previousCache(model->getCacheCalculatorValue())
    {
        m_model->setCacheCalculatorValue(false);
        m_ownTransaction = m_model->beginTransaction();
        m_model->beginPauseEvent();
    }
    ~ReplayScope()
    {
        m_model->setCacheCalculatorValue(m_previousCache);
        m_model->endPauseEvent();
        if (m_ownTransaction && !m_model->commit())
            m_model->rollback();
    }
    ReplayScope(const ReplayScope &) = delete;
    ReplayScope &operator=(const ReplayScope &) = delete;

private:
    VYNSQLiteModel *m_model;
    bool m_previousCache;
    bool m_ownTransaction = false;
};

} // namespace

VYNSQLiteModelCommandCenter::VYNSQLiteModelCommandCenter(VYNSQLiteModel *model, const QString &logFileName)
    : m_logCommandEnabled(!logFileName.isEmpty())
    , m_model(model)
{
    if (m_logCommandEnabled) {
        m_writer = new VYNSQLiteModelCommandFileWriter(this, logFileName);
        m_notifiers.append(m_writer);
    }
}

VYNSQLiteModelCommandCenter::~VYNSQLiteModelCommandCenter()
{
    // The write thread reads the stacks: it ends before they go.
    m_notifiers.removeOne(m_writer);
    delete m_writer;
    m_writer = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        deleteStacks();
    }
    delete m_pendingGroup;
    m_pendingGroup = nullptr;
}

void VYNSQLiteModelCommandCenter::deleteStacks()
{
    qDeleteAll(m_redoStack);
    qDeleteAll(m_undoStack);
    m_redoStack.clear();
    m_undoStack.clear();
}

// ---------------------------------------------------------------- notifications

void VYNSQLiteModelCommandCenter::notifyChanged()
{
    const QList<IVYNSQLiteModelCommandCenterNotifier *> notifiers = m_notifiers;
    for (IVYNSQLiteModelCommandCenterNotifier *notifier : notifiers)
        notifier->NofifyUndoRedoChanged(this);
}

void VYNSQLiteModelCommandCenter::notifyBegin(VYNUndoRedoState kind)
{
    m_processedDescriptions.clear();
    const QList<IVYNSQLiteModelCommandCenterNotifier *> notifiers = m_notifiers;
    for (IVYNSQLiteModelCommandCenterNotifier *notifier : notifiers)
        notifier->beginUndoRedo(kind);
}

void VYNSQLiteModelCommandCenter::notifyEnd(VYNUndoRedoState kind)
{
    const QList<IVYNSQLiteModelCommandCenterNotifier *> notifiers = m_notifiers;
    for (IVYNSQLiteModelCommandCenterNotifier *notifier : notifiers)
        notifier->endUndoRedo(kind);
    m_processedDescriptions.clear();
}

void VYNSQLiteModelCommandCenter::registerNotifier(IVYNSQLiteModelCommandCenterNotifier *notifier)
{
    if (notifier && !m_notifiers.contains(notifier))
        m_notifiers.append(notifier);
}

void VYNSQLiteModelCommandCenter::unregisterNotifier(IVYNSQLiteModelCommandCenterNotifier *notifier)
{
    m_notifiers.removeAll(notifier);
}

// ---------------------------------------------------------------- recording

bool VYNSQLiteModelCommandCenter::logCommandEnabled()
{
    return m_logCommandEnabled;
}

void VYNSQLiteModelCommandCenter::addCommand(IVYNSQLiteModelCommand *command)
{
    if (!command)
        return;
    if (!m_logCommandEnabled) {
        delete command;
        return;
    }
    if (!m_pendingGroup)
        m_pendingGroup = new VYNSQLiteModelGroupCommand;
    m_pendingGroup->add(command);
}

void VYNSQLiteModelCommandCenter::logCommand(const QString &description)
{
    if (!m_logCommandEnabled) {
        VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.logCommand: logCommandEnabled is false."));
        return;
    }
    if (!hasCacheCommand()) {
        VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.logCommand: Has no cache command."));
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        m_pendingGroup->setDescription(description);
        m_undoStack.append(m_pendingGroup);
        qDeleteAll(m_redoStack);
        m_redoStack.clear();
    }
    m_pendingGroup = nullptr;
    notifyChanged();
    VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.logCommand: Description=%1.").arg(description));
}

bool VYNSQLiteModelCommandCenter::hasCommand(const QString &description)
{
    QMutexLocker locker(&m_mutex);
    for (IVYNSQLiteModelCommand *command : qAsConst(m_undoStack)) {
        if (command->description() == description)
            return true;
    }
    for (IVYNSQLiteModelCommand *command : qAsConst(m_redoStack)) {
        if (command->description() == description)
            return true;
    }
    return false;
}

void VYNSQLiteModelCommandCenter::clearCacheCommand()
{
    delete m_pendingGroup;
    m_pendingGroup = nullptr;
}

bool VYNSQLiteModelCommandCenter::hasCacheCommand()
{
    return m_pendingGroup && m_pendingGroup->count() > 0;
}

const void *VYNSQLiteModelCommandCenter::pendingGroup() const
{
    return m_pendingGroup;
}

int VYNSQLiteModelCommandCenter::pendingCount() const
{
    return m_pendingGroup ? m_pendingGroup->count() : 0;
}

void VYNSQLiteModelCommandCenter::truncatePending(const void *group, int count)
{
    if (!m_pendingGroup)
        return;
    if (m_pendingGroup != group) {
        // The whole pending group came after the mark.
        clearCacheCommand();
        return;
    }
    m_pendingGroup->truncate(count);
    if (m_pendingGroup->count() == 0)
        clearCacheCommand();
}

void VYNSQLiteModelCommandCenter::clearCommands()
{
    VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.clearCommands"));
    {
        QMutexLocker locker(&m_mutex);
        deleteStacks();
    }
    clearCacheCommand();
    notifyChanged();
}

void VYNSQLiteModelCommandCenter::undoAllAndClear()
{
    const int count = undoCount();
    if (count > 0) {
        setUndoRedoState(Undo);
        undo(count, false);
        resetUndoRedoState();
    }
    clearCommands();
}

// ---------------------------------------------------------------- stacks

int VYNSQLiteModelCommandCenter::undoCount()
{
    return m_undoStack.size();
}

int VYNSQLiteModelCommandCenter::redoCount()
{
    return m_redoStack.size();
}

QString VYNSQLiteModelCommandCenter::undoDescription(int index)
{
    QMutexLocker locker(&m_mutex);
    return index >= 0 && index < m_undoStack.size() ? m_undoStack.at(index)->description() : QString();
}

QString VYNSQLiteModelCommandCenter::redoDescription(int index)
{
    QMutexLocker locker(&m_mutex);
    return index >= 0 && index < m_redoStack.size() ? m_redoStack.at(index)->description() : QString();
}

void VYNSQLiteModelCommandCenter::removeLastUndoCommand()
{
    QMutexLocker locker(&m_mutex);
    if (!m_undoStack.isEmpty())
        delete m_undoStack.takeLast();
}

void VYNSQLiteModelCommandCenter::removeLastRedoCommand()
{
    QMutexLocker locker(&m_mutex);
    if (!m_redoStack.isEmpty())
        delete m_redoStack.takeLast();
}

// ---------------------------------------------------------------- undo and redo

void VYNSQLiteModelCommandCenter::undo(int step, bool rollback)
{
    if (!m_undoIdle)
        return;
    VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.undo: Step=%1, Rollback=%2.")
                     .arg(step)
                     .arg(rollback ? 1 : 0));
    notifyBegin(Undo);
    m_undoIdle = false;
    {
        QMutexLocker locker(&m_mutex);
        // Idle again only once the replay has been committed.
        struct IdleAgain
        {
            bool &idle;
            ~IdleAgain() { idle = true; }
        } idleAgain{m_undoIdle};
        const ReplayScope replay(m_model);
        while (!m_undoStack.isEmpty() && step > 0) {
            IVYNSQLiteModelCommand *command = m_undoStack.last();
            m_processedDescriptions.append(command->description());
            command->undo(m_model);
            m_undoStack.removeLast();
            if (rollback)
                delete command;
            else
                m_redoStack.append(command);
            --step;
        }
    }
    notifyEnd(Undo);
    notifyChanged();
}

void VYNSQLiteModelCommandCenter::redo(int step)
{
    VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.redo: Step=%1.").arg(step));
    notifyBegin(Redo);
    {
        QMutexLocker locker(&m_mutex);
        const ReplayScope replay(m_model);
        while (!m_redoStack.isEmpty() && step > 0) {
            IVYNSQLiteModelCommand *command = m_redoStack.last();
            m_processedDescriptions.append(command->description());
            command->redo(m_model);
            m_redoStack.removeLast();
            m_undoStack.append(command);
            --step;
        }
    }
    notifyEnd(Redo);
    notifyChanged();
}

bool VYNSQLiteModelCommandCenter::inUndoRedo()
{
    return m_undoRedoState != None;
}

void VYNSQLiteModelCommandCenter::setUndoRedoState(VYNUndoRedoState state)
{
    m_undoRedoState = state;
}

void VYNSQLiteModelCommandCenter::resetUndoRedoState()
{
    m_undoRedoState = None;
}

VYNUndoRedoState VYNSQLiteModelCommandCenter::undoRedoState()
{
    return m_undoRedoState;
}

QStringList VYNSQLiteModelCommandCenter::processedDescriptions()
{
    return m_processedDescriptions;
}

// ---------------------------------------------------------------- log file

bool VYNSQLiteModelCommandCenter::restoreFromLogFile(IVYNSQLiteModelCommandFile *file, bool keepCommands)
{
    auto *reader = dynamic_cast<VYNSQLiteModelCommandFileReader *>(file);
    if (!reader)
        return true;
    setUndoRedoState(keepCommands ? Restore : Redo);
    const QVector<IVYNSQLiteModelCommand *> steps = reader->getUndoCmds();
    m_model->beginPauseEvent();
    const bool ownTransaction = m_model->beginTransaction();
    notifyBegin(Redo);
    VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter::restoreFromLogFile, undo commands count is %1")
                     .arg(steps.size()));
    bool failed = false;
    for (int i = 0; i < steps.size(); ++i) {
        try {
            if (!redoStrictly(steps.at(i), m_model)) {
                failed = true;
                break;
            }
        } catch (...) {
            VYN_LOG_ERROR(QStringLiteral("VYNSQLiteModelCommandCenter::restoreFromLogFile, run error, current cmd "
                                         "index is %1")
                              .arg(i));
            // The replay is one unit: nothing of it stays.
            if (ownTransaction)
                m_model->rollback();
            m_model->endPauseEvent();
            notifyEnd(Redo);
            resetUndoRedoState();
            throw;
        }
    }
    if (!failed && ownTransaction && !m_model->commit())
        failed = true;
    if (failed) {
        if (ownTransaction)
            m_model->rollback();
    } else if (keepCommands) {
        loadCommandsFromFile(file);
        notifyChanged();
    }
    m_model->endPauseEvent();
    notifyEnd(Redo);
    resetUndoRedoState();
    return !failed;
}

void VYNSQLiteModelCommandCenter::loadCommandsFromFile(IVYNSQLiteModelCommandFile *file)
{
    auto *reader = dynamic_cast<VYNSQLiteModelCommandFileReader *>(file);
    if (!reader)
        return;
    QMutexLocker locker(&m_mutex);
    const QVector<IVYNSQLiteModelCommand *> undo = reader->getUndoCmds();
    for (IVYNSQLiteModelCommand *command : undo) {
        if (IVYNSQLiteModelCommand *copy = copyCommand(command))
            m_undoStack.append(copy);
    }
    const QVector<IVYNSQLiteModelCommand *> redo = reader->getRedoCmds();
    for (IVYNSQLiteModelCommand *command : redo) {
        if (IVYNSQLiteModelCommand *copy = copyCommand(command))
            m_redoStack.append(copy);
    }
}

QString VYNSQLiteModelCommandCenter::logFileName()
{
    return m_writer ? m_writer->fileName() : QString();
}

void VYNSQLiteModelCommandCenter::setLogFileName(const QString &fileName)
{
    if (!m_writer)
        return;
    m_writer->setFileName(fileName);
    // The new file holds the history from the start, not only from the next step on.
    if (!m_undoStack.isEmpty() || !m_redoStack.isEmpty())
        m_writer->markDirty();
}

void VYNSQLiteModelCommandCenter::flushLogFile()
{
    VYN_LOG_INFO(QStringLiteral("VYNSQLiteModelCommandCenter.flushLogFile"));
    if (m_writer)
        m_writer->waitWritten();
}
