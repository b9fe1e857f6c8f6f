/*
 * On the first play, BattleMusic makes its media output; every play then stops the output, sets
 * the new source and plays it from position zero. MediaOutput wraps a QMediaPlayer and turns its
 * error signal into at most one call of the failed callback per source, posted through the event
 * loop. BattleMusic answers that call by clearing its source and passing the error number to the
 * message callback.
 */
#include "app/widgets/battle_music.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "rom/format.h"

namespace ts::app {

namespace {

class MediaOutput : public MusicOutput {
  public:
    MediaOutput() : player_(std::make_unique<QMediaPlayer>()) {
        // The audio output is parented to the player, so it is deleted with it.
        player_->setAudioOutput(new QAudioOutput(player_.get()));
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [this](QMediaPlayer::Error error, const QString&) {
                             if (error == QMediaPlayer::NoError) return;
                             // Reported once the player is out of its own call, once per
                             // file; a failure of a source replaced since is dropped.
                             QMetaObject::invokeMethod(
                                 player_.get(),
                                 [this, error, source = player_->source()] {
                                     if (source.isEmpty() || player_->source() != source ||
                                         reported_ || !failed)
                                         return;
                                     reported_ = true;
                                     failed(static_cast<int>(error));
                                 },
                                 Qt::QueuedConnection);
                         });
    }

    void Stop() override { player_->stop(); }
    void SetSource(const QString& file) override {
        // Clearing the flag here lets each new file report its own failure once.
        reported_ = false;
        player_->setSource(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    void Play() override {
        // Rewinds, so playing the same file again starts it from the beginning.
        player_->setPosition(0);
        player_->play();
    }

  private:
    std::unique_ptr<QMediaPlayer> player_;
    bool reported_ = false;
};

} // namespace

std::unique_ptr<MusicOutput> MakeMediaOutput() {
    return std::make_unique<MediaOutput>();
}

BattleMusic::BattleMusic(std::function<void(const QString&)> message,
                         std::function<std::unique_ptr<MusicOutput>()> makeOutput)
    : message_(std::move(message)), makeOutput_(std::move(makeOutput)) {}

void BattleMusic::Play(const std::optional<std::string>& file) {
    if (!file) return;
    if (!output_) {
        output_ = makeOutput_();
        // A factory that gives null leaves music off; output_ stays empty, so the next Play asks
        // the factory again.
        if (!output_) return;
        output_->failed = [this](int error) { Failed(error); };
    }
    output_->Stop();
    source_ = QString::fromStdString(*file);
    output_->SetSource(source_);
    // An empty path is set as no source and is not played.
    if (!source_.isEmpty()) output_->Play();
}

void BattleMusic::Failed(int error) {
    // A file that fails is dropped, so a later play never falls back to the one before it.
    source_.clear();
    output_->Stop();
    output_->SetSource({});
    // The message is just the error number written in decimal.
    if (message_) message_(QString::fromStdString(Format("%d", {error})));
}

} // namespace ts::app
