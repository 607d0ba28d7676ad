#pragma once

#include <QWidget>

class QStackedWidget;

namespace brevola {

class BarChart;
class Clock;
class DashStatCard;
struct AppServices;

// The dashboard tab: the streak, today's and this week's flashes, the number of
// affirmations and of active ones, and the last seven days as a bar chart. The display
// figures are read when the screen opens and on Refresh; the affirmation figures follow the
// list as it changes.
class DashboardScreen : public QWidget {
    Q_OBJECT

public:
    DashboardScreen(AppServices& services, const Clock& clock, QWidget* parent = nullptr);

    bool isLoading() const;
    // Reads the display figures again, showing the loading state meanwhile.
    void loadStats();

private:
    void readStats();
    void showAffirmationCounts();

    AppServices& services_;
    const Clock& clock_;
    QStackedWidget* pages_;
    DashStatCard* streak_;
    DashStatCard* today_;
    DashStatCard* week_;
    DashStatCard* total_;
    DashStatCard* active_;
    BarChart* chart_;
};

} // namespace brevola
