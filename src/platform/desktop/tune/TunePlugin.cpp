/*
 * Plays the bundled tune on the default audio output, with a fresh effect for each play.
 */
#include "platform/desktop/TunePlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <memory>

class TunePlugin : public QObject, public TunePlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.vornacite.zeva.TunePlayer")
    Q_INTERFACES(TunePlayer)
public:
    void play(int loops) override
    {
        // Comes before the device check, so an earlier tune ends even if there is no output for
        // the new one.
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        m_tune = std::make_unique<QSoundEffect>(device);
        m_tune->setSource(QUrl("qrc:/sound/tune.wav"));
        m_tune->setLoopCount(loops);
        m_tune->play();
    }

    void stop() override { m_tune.reset(); }

private:
    std::unique_ptr<QSoundEffect> m_tune;
};

#include "TunePlugin.moc"
