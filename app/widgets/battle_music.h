// Battle music: one request at a time stops what plays and starts the chosen file from its
// beginning; the media side works by itself and never blocks the window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

namespace ts::app {

// The media side the music goes through; replaceable so that tests need no sound device.
class MusicOutput {
  public:
    virtual ~MusicOutput() = default;
    virtual void Stop() = 0;
    // An empty file drops the source, so nothing can be played until the next one.
    virtual void SetSource(const QString& file) = 0;
    virtual void Play() = 0; // from the beginning; returns at once
    // Failures the media side reports, later or at once, as their decimal error number.
    std::function<void(int error)> failed;
};

// QMediaPlayer with a QAudioOutput.
std::unique_ptr<MusicOutput> MakeMediaOutput();

class BattleMusic {
  public:
    // message shows a failure; makeOutput gives the media side when music is first asked for.
    BattleMusic(std::function<void(const QString&)> message,
                std::function<std::unique_ptr<MusicOutput>()> makeOutput);

    // PlayBattleMusic: nothing for no file; otherwise stop, open the file, play it.
    void Play(const std::optional<std::string>& file);
    // The file the output holds now, empty when none.
    const QString& Source() const { return source_; }

  private:
    void Failed(int error);

    std::function<void(const QString&)> message_;
    std::function<std::unique_ptr<MusicOutput>()> makeOutput_;
    std::unique_ptr<MusicOutput> output_;
    QString source_;
};

} // namespace ts::app
