#include "SettingsProgram.h"

#include "Log.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include <chrono>

namespace {

const QString programName = QStringLiteral("pellidor-settings");
constexpr std::chrono::milliseconds stopGrace{3000};

QString& chosenPath() {
    static QString path;
    return path;
}

bool isProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

SettingsProgram::SettingsProgram(QObject* parent)
    : QObject(parent) {}

SettingsProgram::~SettingsProgram() {
    // The program quits through stop(); one still running here (an application that goes
    // without quitting, as in a test) is killed by its QProcess.
    if (m_process)
        m_process->disconnect(this);
}

QString SettingsProgram::path() {
    if (!chosenPath().isEmpty())
        return chosenPath();
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {here.filePath(programName),
          QDir::cleanPath(
              here.filePath(QStringLiteral(PELLIDOR_LIBEXEC_FROM_BIN "/") + programName))})
        if (isProgram(candidate))
            return candidate;
    return {};
}

void SettingsProgram::usePath(const QString& path) {
    chosenPath() = path;
}

bool SettingsProgram::isRunning() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 SettingsProgram::processId() const {
    return isRunning() ? m_process->processId() : 0;
}

void SettingsProgram::show() {
    if (isRunning()) {
        m_process->write("show\n");
        return;
    }
    const QString program = path();
    if (program.isEmpty()) {
        Log::write(QStringLiteral("❌ The settings window cannot be opened: %1 is not installed")
                       .arg(programName));
        return;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    QProcess* process = m_process.get();
    connect(process, &QProcess::finished, this, [this, process] {
        if (m_process.get() != process)
            return;
        // Not deleted within its own signal.
        m_process.release()->deleteLater();
        emit ended();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || m_process.get() != process)
            return;
        Log::write(QStringLiteral("❌ The settings window could not be started: %1")
                       .arg(process->errorString()));
        m_process.release()->deleteLater();
        emit ended();
    });
    m_process->start(program, {}, QIODevice::ReadWrite);
}

QCoro::Task<> SettingsProgram::stop() {
    if (!isRunning())
        co_return;
    const QPointer<SettingsProgram> self(this);
    m_process->terminate();
    co_await qCoro(this, &SettingsProgram::ended, stopGrace);
    if (!self || !self->isRunning())
        co_return;
    self->m_process->kill();
    co_await qCoro(self.data(), &SettingsProgram::ended, stopGrace);
}
