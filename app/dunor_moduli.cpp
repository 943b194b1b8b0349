// The module table on the main window: the "&Struttura" menu, the module toolbar, the wall
// kinds, the opening and closing of a module and the left option panel laid out for it.
#include <string>

#include "app/comandi_vista.h"
#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "common/comandi.h"
#include "common/log.h"
#include "common/risultati_modulo.h"
#include "runtime/text.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/draw/report_picture.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

bool inattivo(int i) { return i == 8 || i == 13 || i == 17; }

std::string titolo(int i) { return Modulo.TitoloModulo[static_cast<std::size_t>(i)]; }

}  // namespace

void Dunor::InizializzaModuli() {
    Modulo.DatiModificati = false;
    Percorsi.NomeFile = kSenzaNome;
    Percorsi.NomeFileBase = Percorsi.NomeFile;
    DisattivaControlli();
    for (int i = 1; i <= kNumeroModuli; ++i) {
        Modulo.CaptionOpzModulo[static_cast<std::size_t>(i)] = RigaTabellaModuli(i).caption_opz;
        Modulo.FiltroModulo[static_cast<std::size_t>(i)] = RigaTabellaModuli(i).filtro;
    }
    MNU_Opz_Modulo.SetEnabled(false);
    for (int i = 1; i <= BarraModuli.ButtonCount(); ++i) BarraModuli.Buttons(i).SetVisible(false);
    for (int i = 1; i <= BarraModuli.ButtonCount(); ++i) {
        const bool mostrato = RigaTabellaModuli(i).mostrato;
        BarraModuli.Buttons(i).SetVisible(mostrato);
        MNU_Struttura[i].SetVisible(mostrato);
    }
}

void Dunor::AbilitaOpzioni() {
    CheckAnte.SetEnabled(true);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frame_Op_Tensioni, &Frame_Op_Carichi, &Frame_Op_Metodo, &Frame_CdC, &Check_CdC, &Op_Tensioni1,
             &Op_Tensioni2, &Op_Carichi1, &Op_Carichi2})
        c->SetEnabled(true);
}

void Dunor::DisattivaControlli() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frame_Ante, &Frame_CdC, &Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Op_Carichi, &LB_avvisoCLS,
             &Check_InsArmature, &Check_UltimoImp, &chkFerriAttesa})
        c->SetVisible(false);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &CheckAnte, &Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Op_Carichi, &Frame_CdC, &Check_CdC,
             &Op_Tensioni1, &Op_Tensioni2, &Op_Carichi1, &Op_Carichi2})
        c->SetEnabled(false);
    StatusBar1.Panels(3).SetText("");
    if (Modulo.IndiceModulo > 0) rilascia_modulo(Modulo.IndiceModulo);
}

// Releases the module's toolbar button and unchecks its menu item.
void Dunor::rilascia_modulo(int modulo) {
    if (modulo < 1 || modulo > kNumeroModuli) return;
    BarraModuli.Buttons(modulo).SetValue(platform::tbrUnpressed);
    MNU_Struttura[modulo].SetChecked(false);
}

std::unique_ptr<FinestraCalcolo> Dunor::crea_finestra(int modulo) {
    if (!*RigaTabellaModuli(modulo).finestra) return nullptr;
    const FabbricaFinestra* fabbrica = FabbricaDelModulo(modulo);
    return fabbrica ? (*fabbrica)(*this) : nullptr;
}

bool Dunor::rifiuta_modulo_inattivo(int modulo) {
    // Module 20 opens no window by design; it is not one that is missing.
    if (!Modulo.ModuloAperto || modulo == Modulo.IndiceModulo || modulo == 20) return false;
    if (*RigaTabellaModuli(modulo).finestra && FabbricaDelModulo(modulo)) return false;
    platform::MsgBox("Modulo non attivo", platform::vbOKOnly, "Dunor");
    return true;
}

void Dunor::chiudi_finestra_aperta() {
    if (Modulo.FormModulo) Modulo.FormModulo->Chiudi();
    if (finestra_) chiuse_.push_back(std::move(finestra_));
    Modulo.FormModulo = nullptr;
    Modulo.ModuloAperto = false;
    // The closed module's report pictures, painted for its views, go with it, their memory back
    // to the system.
    platform::forget_saved_report_pictures();
}

void Dunor::ritira_comandi_moduli() {
    BarraStrum.Buttons(32).SetVisible(false);
    BarraStrum.Buttons(32).SetEnabled(false);
    BarraStrum.Buttons(33).SetWidth(290);
    MNU_Vista_Pendio.SetEnabled(false);
    MNU_Modifica.SetVisible(false);
    MNU_Verifiche.SetVisible(false);
    MNU_Sezioni.SetVisible(false);
}

void Dunor::imposta_pannello(int i) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frame_Op_Metodo, &Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_CdC, &Frame_Ante, &Check_InsArmature,
             &Check_UltimoImp, &chkFerriAttesa})
        c->SetVisible(false);
    auto mostra = [](std::initializer_list<platform::Control*> cc) {
        for (platform::Control* c : cc) c->SetVisible(true);
    };
    auto sopra = [](platform::Control& c, double top) { c.set_geometry_twips(c.left_twips(), top, c.width_twips(), c.height_twips()); };
    switch (i) {
        case 1:
        case 2:
            mostra({&Frame_Op_Metodo, &Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_CdC, &Check_InsArmature, &Frame_Ante});
            if (i == 2) {
                mostra({&Check_UltimoImp});
                sopra(Check_InsArmature, 4350);
                sopra(Check_UltimoImp, 4680);
            } else {
                sopra(Check_InsArmature, 4530);
            }
            sopra(Frame_CdC, 4980);
            sopra(Frame_Op_Tensioni, 5790);
            sopra(Frame_Op_Carichi, 6735);
            break;
        case 3: case 4: case 5: case 16:
            mostra({&Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Ante});
            sopra(Frame_Op_Tensioni, 4800);
            sopra(Frame_Op_Carichi, 6135);
            sopra(LB_avvisoCLS, 7560);
            break;
        case 6: case 9: case 10:
            mostra({&Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_Op_Metodo, &Check_InsArmature, &Frame_Ante});
            sopra(Check_InsArmature, 4650);
            sopra(Frame_Op_Tensioni, 5310);
            sopra(Frame_Op_Carichi, 6735);
            break;
        case 7: case 11:
            mostra({&Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Ante});
            sopra(Frame_Op_Tensioni, 4800);
            sopra(LB_avvisoCLS, 6300);
            break;
        case 12:
            mostra({&Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Ante});
            if (Tag() == kTipiMuro[1] || Tag() == kTipiMuro[2]) mostra({&Check_InsArmature, &chkFerriAttesa});
            sopra(Frame_Op_Tensioni, 5100);
            sopra(LB_avvisoCLS, 6300);
            sopra(Check_InsArmature, 4440);
            sopra(chkFerriAttesa, 4740);
            BarraStrum.Buttons(32).SetVisible(true);
            BarraStrum.Buttons(32).SetEnabled(false);
            BarraStrum.Buttons(33).SetWidth(0.0001);
            break;
        case 8: case 18:
            mostra({&Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Ante});
            break;
        case 13: case 17:
            mostra({&Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_Ante});
            break;
        case 15:
            mostra({&Frame_Ante});
            break;
        case 19:
            MNU_Modifica.SetVisible(true);
            MNU_Verifiche.SetVisible(true);
            MNU_Sezioni.SetVisible(true);
            MNU_Opz_Modulo.SetEnabled(false);
            BarraStrum.Buttons(20).SetEnabled(false);
            break;
        default:
            break;
    }
}

bool Dunor::AvviaModulo() {
    const int i = Modulo.IndiceModulo;
    if (i < 1 || i > kNumeroModuli) return false;
    const bool chiesto = salvataggio_chiesto_;
    salvataggio_chiesto_ = false;
    // Cancelling the save question keeps the open module: nothing has changed yet.
    if (Modulo.ModuloAperto && !chiesto && ChiediSalvataggio() == EsitoSalvataggio::Annullato) {
        pronta_.reset();
        return false;
    }
    chiuse_.clear();
    ScriviBarraStato("");
    Picture3.cls();
    Picture3.SetPicture({});
    DisattivaMenuRisultati();
    // The printouts of the module before go with it: the new window has nothing to print until
    // it shows its report or its drawing.
    DisattivaStampa(0);
    if (Modulo.ModuloAperto) chiudi_finestra_aperta();
    // The side panel comes back whatever view of whatever window hid it (a project opened from a
    // window had that window closed before this one is made): the new window hides it itself
    // where it has no use for it.
    Picture2.SetVisible(true);
    // The views and whatever report there was belong to the module or project before (closed
    // above, or by "Apri" before the project's window is made).
    RilasciaViste(*this);
    ScartaRelazione();
    AttivaMenuFile();
    AbilitaOpzioni();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    Percorsi.FileIni = "Dunor.ini";
    const RigaModulo& riga = RigaTabellaModuli(i);
    MNU_Opz_Modulo.SetCaption(Modulo.CaptionOpzModulo[static_cast<std::size_t>(i)]);
    Modulo.TitoloModulo[static_cast<std::size_t>(i)] = " ";
    std::string& nome = Percorsi.NomeFile;
    if (nome.find('.') != std::string::npos && rt::len(nome) > 4)
        Percorsi.NomeFileBase = rt::left(nome, rt::len(nome) - 4);
    else
        Percorsi.NomeFileBase = nome;
    BarraStrum.Buttons(20).SetToolTipText(Modulo.CaptionOpzModulo[static_cast<std::size_t>(i)]);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frame_Op_Metodo, &Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_CdC, &Frame_Ante, &Check_InsArmature,
             &Check_UltimoImp, &chkFerriAttesa})
        c->SetVisible(false);
    Modulo.DatiModificati = false;
    cmdElabora.SetVisible(true);
    cmdElabora.SetEnabled(true);
    ritira_comandi_moduli();
    ScriviLogModulo("\r Time " + platform::time_text(platform::now()));
    imposta_pannello(i);

    auto log_apertura = [&] {
        ScriviLogModulo("Modulo aperto: \t\t" + titolo(i));
        std::string riga_file = "File: \t\t\t" + Percorsi.NomeFile;
        if (rt::lcase(rt::right(Percorsi.NomeFile, 4)) != Percorsi.EstensioneModulo) riga_file += "(Dunor.ini)";
        ScriviLogModulo(riga_file);
    };
    std::unique_ptr<FinestraCalcolo> finestra =
        pronta_ && pronta_->modulo() == i ? std::move(pronta_) : crea_finestra(i);
    pronta_.reset();
    if (i == 20) {
        CheckAnte.SetEnabled(false);
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &Frame_Op_Carichi, &Frame_Op_Tensioni, &Frame_Op_Metodo, &Frame_CdC})
            c->SetVisible(false);
        DisattivaMenuFile();
        Modulo.ModuloAperto = false;
    } else if (finestra) {
        Percorsi.EstensioneModulo = riga.estensione;
        finestra_ = std::move(finestra);
        Modulo.FormModulo = finestra_.get();
        Modulo.TitoloModulo[static_cast<std::size_t>(i)] = riga.titolo;
        log_apertura();
        finestra_->Show();
        if (i == 14) platform::Screen::SetMousePointer(platform::vbDefault);
        Modulo.ModuloAperto = finestra_->loaded();
    } else {
        // An inactive module, or one whose window is not built yet.
        Percorsi.EstensioneModulo = riga.estensione;
        Modulo.TitoloModulo[static_cast<std::size_t>(i)] = riga.titolo;
        if (!inattivo(i) || i == 8) log_apertura();
        platform::MsgBox("Modulo non attivo", platform::vbOKOnly, "Dunor");
        Percorsi.EstensioneModulo.clear();
        rilascia_modulo(i);
        DisattivaMenuFile();
        Modulo.ModuloAperto = false;
    }
    Modulo.DatiModificati = false;
    StatusBar1.Panels(3).SetText(i == kModuloMuro ? rt::ucase(Tag()) : titolo(i));
    platform::Screen::SetMousePointer(platform::vbDefault);
    return true;
}

void Dunor::MNU_Struttura_Click(int k) {
    if (k == kModuloMuro) return;
    if (rifiuta_modulo_inattivo(k)) return;
    if (Modulo.ModuloAperto && Modulo.IndiceModulo != k) {
        if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) return;
        salvataggio_chiesto_ = true;
    }
    for (int m = 1; m <= 3; ++m) MNU_Struttura_muro[m].SetChecked(false);
    MNU_Struttura[k].SetChecked(!MNU_Struttura[k].Checked());
    BarraModuli.Buttons(k).SetValue(platform::tbrPressed);
    if (MNU_Struttura[k].Checked()) {
        if (Modulo.IndiceModulo > 0 && Modulo.IndiceModulo != k) rilascia_modulo(Modulo.IndiceModulo);
        Modulo.IndiceModulo = k;
        AvviaModulo();
    } else if (Modulo.IndiceModulo == k) {
        MNU_Struttura[k].SetChecked(true);
        BarraModuli.Buttons(k).SetValue(platform::tbrPressed);
    }
    salvataggio_chiesto_ = false;
}

void Dunor::MNU_Struttura_muro_Click(int k) {
    if (rifiuta_modulo_inattivo(kModuloMuro)) return;
    if (Modulo.ModuloAperto) {
        if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) return;
        salvataggio_chiesto_ = true;
    }
    SetTag(kTipiMuro[static_cast<std::size_t>(k - 1)]);
    for (int m = 1; m <= 3; ++m) MNU_Struttura_muro[m].SetChecked(m == k);
    BarraModuli.Buttons(kModuloMuro).SetValue(platform::tbrPressed);
    if (Modulo.IndiceModulo > 0 && Modulo.IndiceModulo != kModuloMuro) {
        rilascia_modulo(Modulo.IndiceModulo);
        StatusBar1.Panels(5).SetText("");
        StatusBar1.Panels(6).SetText("");
    }
    Modulo.IndiceModulo = kModuloMuro;
    AvviaModulo();
    salvataggio_chiesto_ = false;
}

void Dunor::BarraModuli_ButtonClick(platform::ToolbarButton& b) {
    const int n = b.Index();
    // The wall's drop-down button is pressed and released by its clicks as the others are.
    if (b.Style() == platform::tbrDropdown)
        b.SetValue(b.Value() == platform::tbrPressed ? platform::tbrUnpressed : platform::tbrPressed);
    const bool premuto = b.Value() == platform::tbrPressed;
    if (premuto && rifiuta_modulo_inattivo(n)) {
        b.SetValue(platform::tbrUnpressed);
        return;
    }
    if (premuto && Modulo.ModuloAperto && Modulo.IndiceModulo != n) {
        if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) {
            b.SetValue(platform::tbrUnpressed);
            return;
        }
        salvataggio_chiesto_ = true;
    }
    if (premuto) {
        if (Modulo.IndiceModulo > 0 && Modulo.IndiceModulo != n) {
            rilascia_modulo(Modulo.IndiceModulo);
            StatusBar1.Panels(5).SetText("");
            StatusBar1.Panels(6).SetText("");
        }
        if (n != kModuloMuro) MNU_Struttura[n].SetChecked(true);
        Modulo.IndiceModulo = n;
        AvviaModulo();
    } else if (n == Modulo.IndiceModulo) {
        b.SetValue(platform::tbrPressed);
        if (n != kModuloMuro) MNU_Struttura[n].SetChecked(true);
    }
    salvataggio_chiesto_ = false;
}

void Dunor::BarraModuli_ButtonMenuClick(platform::ButtonMenu& m) {
    platform::ToolbarButton& b = BarraModuli.Buttons(kModuloMuro);
    const int prima = b.Value();
    b.SetValue(platform::tbrPressed);
    if (!b.Visible()) return;
    if (rifiuta_modulo_inattivo(kModuloMuro)) {
        b.SetValue(prima);
        return;
    }
    if (Modulo.ModuloAperto) {
        if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) {
            b.SetValue(prima);
            return;
        }
        salvataggio_chiesto_ = true;
    }
    for (int k = 1; k <= 3; ++k) MNU_Struttura_muro[k].SetChecked(k == m.Index());
    if (Modulo.IndiceModulo > 0 && Modulo.IndiceModulo != kModuloMuro) {
        rilascia_modulo(Modulo.IndiceModulo);
        StatusBar1.Panels(5).SetText("");
        StatusBar1.Panels(6).SetText("");
    }
    Modulo.IndiceModulo = kModuloMuro;
    SetTag(m.Text());
    AvviaModulo();
    salvataggio_chiesto_ = false;
}

void Dunor::ApriModuloDaFile(std::unique_ptr<FinestraCalcolo> letta) {
    if (Modulo.IndiceModulo > 0) rilascia_modulo(Modulo.IndiceModulo);
    Percorsi.EstensioneModulo = rt::lcase(rt::right(Percorsi.NomeFile, 4));
    const int i = ModuloDaEstensione(Percorsi.EstensioneModulo);
    Modulo.IndiceModulo = i;
    BarraModuli.Buttons(i).SetValue(platform::tbrPressed);
    if (letta && i == kModuloMuro) SetTag(letta->TipoMuroLetto());
    pronta_ = std::move(letta);
    salvataggio_chiesto_ = true;
    AvviaModulo();
    salvataggio_chiesto_ = false;
    if (i == kModuloMuro) {
        for (int k = 1; k <= 3; ++k) MNU_Struttura_muro[k].SetChecked(Tag() == kTipiMuro[static_cast<std::size_t>(k - 1)]);
    } else if (Modulo.ModuloAperto) {
        MNU_Struttura[i].SetChecked(true);
    }
}

bool Dunor::ChiudiModulo() {
    if (Modulo.ModuloAperto && ChiediSalvataggio() == EsitoSalvataggio::Annullato) return false;
    if (Modulo.ModuloAperto) {
        chiudi_finestra_aperta();
        RilasciaViste(*this);
        DisattivaControlli();
        DisattivaZoom();
        DisattivaStampa(0);
        MNU_Opz_Modulo.SetEnabled(false);
        MNU_Opz_Modulo.SetCaption("Opzioni Modulo");
        BarraStrum.Buttons(20).SetToolTipText("Opzioni Modulo");
    }
    ritira_comandi_moduli();
    Picture2.SetVisible(true);
    platform::Screen::SetMousePointer(platform::vbDefault);
    Modulo.IndiceModulo = 0;
    // The user chose not to save what the closed module held: nothing is left to ask about.
    Modulo.DatiModificati = false;
    return true;
}

}  // namespace dunor
