#include "screens/settings/monitor_section.h"

#include "app_services.h"
#include "core/interrupted_by_shutdown.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/strings.h"
#include "screens/settings/settings_controls.h"
#include "screens/settings/settings_row.h"
#include "services/settings_service.h"
#include "theme/style_roles.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[SettingsScreen]");

QStringList modeLabels() {
    QStringList labels;
    for (const MonitorModeRow& row : kMonitorModeRows)
        labels.append(QString::fromUtf8(row.label));
    return labels;
}

QLabel* note(QWidget* parent) {
    auto* label = new QLabel(parent);
    setTextStyle(*label, TextStyle::BodyMedium);
    label->setWordWrap(true);
    return label;
}

} // namespace

MonitorSection::MonitorSection(AppServices& services, QWidget* parent)
    : SettingsCard(Strings::monitorTitle(), parent), services_(services),
      mode_(settings_controls::choiceBox(modeLabels(), Strings::showAffirmationsOn())),
      modeRow_(new SettingsRow(Strings::showAffirmationsOn(), QString(), mode_)),
      monitor_(settings_controls::choiceBox({}, Strings::selectMonitor())),
      monitorRow_(new SettingsRow(Strings::selectMonitor(), QString(), monitor_)),
      singleDisplayNote_(note(this)), countNote_(note(this)) {
    mode_->setObjectName(QStringLiteral("monitorModeChoice"));
    monitor_->setObjectName(QStringLiteral("monitorChoice"));
    singleDisplayNote_->setObjectName(QStringLiteral("singleDisplayNote"));
    singleDisplayNote_->setText(Strings::onlyOneDisplay());
    countNote_->setObjectName(QStringLiteral("monitorCountNote"));

    connect(mode_, &QComboBox::activated, this, [this](int index) {
        runUnawaited(services_.settings.setMonitorMode(kMonitorModeRows.at(index).value), lcUi(),
                     kTag, QStringLiteral("Changing the display mode"));
    });
    connect(monitor_, &QComboBox::activated, this, [this](int index) {
        runUnawaited(services_.settings.setMonitorMode(MonitorMode::specific, index), lcUi(), kTag,
                     QStringLiteral("Choosing the display"));
    });

    addRow(modeRow_);
    addRow(monitorRow_);
    addRow(singleDisplayNote_);
    addRow(countNote_);

    connect(&services_.settings, &SettingsService::changed, this, &MonitorSection::refresh);
    refresh();
    runUnawaited(loadMonitors(), lcUi(), kTag, QStringLiteral("Loading the displays"));
}

QCoro::Task<void> MonitorSection::loadMonitors() {
    QPointer<MonitorSection> self(this);
    SettingsService& settings = services_.settings;
    QList<MonitorInfo> monitors;
    try {
        monitors = co_await settings.availableMonitors();
    } catch (const InterruptedByShutdown&) {
        // The program is closing; there is nothing left to show the list in.
        co_return;
    } catch (const std::exception& error) {
        // Without a list the section offers the modes alone.
        qCWarning(lcUi).noquote() << kTag << "Could not list the displays:" << error.what();
    }
    if (self)
        showMonitors(monitors);
}

void MonitorSection::showMonitors(const QList<MonitorInfo>& monitors) {
    monitors_ = monitors;
    monitor_->clear();
    for (const MonitorInfo& monitor : monitors_)
        monitor_->addItem(monitor.displayName());
    refresh();
}

void MonitorSection::refresh() {
    const AppSettings& settings = services_.settings.settings();
    mode_->setCurrentIndex(static_cast<int>(settings.monitorMode));
    modeRow_->setSubtitle(Strings::monitorModeSubtitle(settings.monitorMode));

    const bool specific = settings.monitorMode == MonitorMode::specific;
    const int count = static_cast<int>(monitors_.size());
    const bool several = count >= 2;
    monitorRow_->setVisible(specific && several);
    if (several) {
        const int selected = std::clamp(settings.specificMonitorIndex, 0, count - 1);
        monitor_->setCurrentIndex(selected);
        monitorRow_->setSubtitle(monitors_.at(selected).displayName());
    }
    singleDisplayNote_->setVisible(specific && !several);
    countNote_->setVisible(several);
    countNote_->setText(Strings::monitorsConnected(count));
}

} // namespace brevola
