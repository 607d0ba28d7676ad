#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace brevola {

class BusyIcon;
class ToggleSwitch;
struct AppServices;

// The settings card for spoken affirmations: speech on or off, and while on the voice, the
// volume, a sample to listen to and emptying the audio cache. It shows the settings and the
// speech service's busy state, and follows both whenever they change.
class TTSSection : public QFrame {
    Q_OBJECT

public:
    explicit TTSSection(AppServices& services, QWidget* parent = nullptr);

private:
    // A row: title above subtitle on the left, taking the free width, the control on the right.
    void addRow(QVBoxLayout& layout, const QString& title, QLabel* subtitle, QWidget* control);
    QWidget* buildVolumeBlock();
    void refresh();
    void chooseVoice(int index);
    void changeVolume(int sliderValue);
    void playSample();
    void confirmClearCache();
    void clearCache();

    AppServices& services_;
    ToggleSwitch* enabledSwitch_;
    QWidget* speechRows_;
    QComboBox* voiceBox_;
    QLabel* voiceDescription_;
    QSlider* volumeSlider_;
    QLabel* volumePercent_;
    QPushButton* playButton_;
    BusyIcon* playIcon_;
    QPushButton* clearButton_;
};

} // namespace brevola
