#pragma once

#include "analysis/Maski.h"
#include "components/WynDialog.h"
#include "model/Konf.h"
#include "model/Konto.h"
#include "model/KontoSts.h"

class QAction;
class QMenuBar;
class QSplitter;
class TDaneKont;
class TPasekZakladek;
class TWynDataSave;
class TWynMemo;
class TWynSaveDialog;

// The billing view: per account a tab with the summary and the call lines the analysis
// built in its status record. It reads the owner's arrays in place and changes nothing.
class TDaneForm : public TWynDialog {
    Q_OBJECT
public:
    explicit TDaneForm(QWidget *rodzic = nullptr);

    // Keeps references to both arrays, which must outlive the window, and builds the tabs.
    // With the settings and masks of the last analysis, the call lines a record does not
    // hold are built when its tab is shown.
    void UstawDane(const TKonta &konta, const TKontaSts &kontaSts, const TKonf *konf = nullptr,
                   const TMaski *maski = nullptr);
    void ZbudujZakladki();
    void tcChange();
    void PokazInfo();
    void PokazDane();
    void Zapisz1Click();

private:
    QMenuBar *MainMenu1;
    QAction *Zapisz1;
    TPasekZakladek *tc;
    QSplitter *Splitter1;
    TWynMemo *MemoInfo;
    TWynMemo *MemoDane;
    TWynSaveDialog *sd;
    TWynDataSave *WynDataSave1;

    // The status record of the current tab; none without data or tab.
    const TKontoSts *BiezaceSts() const;
    // The call lines the current tab shows; none without a record or its lines.
    std::optional<QStringList> BiezaceLinie() const;

    const TKonta *FKonta = nullptr;
    const TKontaSts *FKontaSts = nullptr;
    const TKonf *FKonf = nullptr;
    TMaskiNumerow FMaski; // prepared once for every tab
};

// Shows the billing view of the owner's accounts modally.
void PokazBilling(QWidget *rodzic, const TDaneKont &dane, const TMaski &maski = TMaski());
