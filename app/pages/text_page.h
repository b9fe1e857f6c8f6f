// The "Text" page: CSV export of six tables, the SNES and GBA translators and the GBA text
// viewer.
#pragma once

#include <functional>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>

#include "app/app_context.h"
#include "views/csv_export.h"
#include "views/lists.h"
#include "views/text_tools.h"

namespace ts::app {

class TextPage : public QWidget {
    Q_OBJECT
  public:
    // Asks for the file to save under, preset with the default name; empty when cancelled.
    using AskFileName = std::function<QString(const QString& defaultName)>;

    explicit TextPage(AppContext& context, QWidget* parent = nullptr);

    void SetAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }

    // The browsing lists the CSV export takes its entries from, as their pages show them.
    struct ExportLists {
        const ListProvider* weapons = nullptr;
        const ListProvider* armours = nullptr;
        const ListProvider* monsters = nullptr;
    };
    void SetExportLists(const ExportLists& lists) { lists_ = lists; }

    void bWeaponCSVClick();
    void bArmorCSVClick();
    void bMonsterCSVClick();
    void bActionCSVClick();
    void bAbilityCSVClick();
    void bJobCSVClick();
    void bSaveCSVClick();

    void bSnesToPCClick();
    void bSnesHexToPCClick();
    void bClipToPCClick();
    void bPCtoSnesClick();
    void bGBAHexToPCClick();
    void bGBAClipToPCClick();
    void bPCtoGBAClick();

    void SpinEdit1Change();

  private:
    QWidget* BuildTranslators(QWidget* parent);
    QWidget* BuildExport(QWidget* parent);

    // The entries of an export list; empty when it was not given.
    static ListEntries PageList(const ListProvider* list);
    void ShowExport(const CsvExport& csv);

    TextToolTexts Texts() const;
    void ShowTexts(const TextToolTexts& t);
    void Translate(const std::function<std::string(TextToolTexts&)>& button);
    void Report(const std::string& message);

    AppContext& context_;
    AskFileName askFileName_;
    ExportLists lists_;
    QString saveName_; // the save dialog's preset name, set by the last export
    QPlainTextEdit* memo_;
    QLineEdit* eTxtSnes_;
    QLineEdit* eTxtSnesHex_;
    QLineEdit* ePC_;
    QPlainTextEdit* mGBAHex_;
    QLineEdit* ePCGBA_;
    QSpinBox* spin_;
};

} // namespace ts::app
