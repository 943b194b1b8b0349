#include "modules/retaining_wall/window/pendio_comando.h"

#include <string>

#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/drawings/pendio_viste.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

constexpr const char* kVerifica = "Verifica Pendio";
constexpr const char* kInterrompi = "Interrompi";
constexpr const char* kTitolo = "DUNOR - Muro";
constexpr platform::Color kGrigioSpento = 0xE0E0E0;  // RGB(224, 224, 224)

std::string Suffisso(int condizione, bool sismica) {
    if (!sismica) return "_Stat_Pendio.bmp";
    static const char* s[] = {"_Stat", "_Sism(+)", "_Sism(-)"};
    return std::string(s[condizione]) + "_Pendio.bmp";
}

int Conteggio(const platform::ComboBox& c) {
    try {
        return std::stoi(c.Text());
    } catch (...) {
        return 0;
    }
}

}  // namespace

PannelloPendio::PannelloPendio(platform::Container& finestra, platform::Container& schedaInput, DatiMuro& dati,
                               RisultatiPendio& risultati)
    : picStab(finestra, "picStab"),
      frCtrlPendio(finestra, "frCtrlPendio"),
      cmdVerPendio(frCtrlPendio, "cmdVerPendio"),
      chkAnalisiSism(frCtrlPendio, "chkAnalisiSism"),
      lblVistaGlob(frCtrlPendio, "lblVistaGlob"),
      cmbVistaGlob(frCtrlPendio, "cmbVistaGlob"),
      frNodiGrig1(finestra, "frNodiGrig1"),
      lblNodiH1(frNodiGrig1, "lblNodiH1"),
      lblNodiV1(frNodiGrig1, "lblNodiV1"),
      cmbNodiH1(frNodiGrig1, "cmbNodiH1"),
      cmbNodiV1(frNodiGrig1, "cmbNodiV1"),
      frNodiGrig2(schedaInput, "frNodiGrig2"),
      chkNodi2(frNodiGrig2, "chkNodi2"),
      lblNodiH2(frNodiGrig2, "lblNodiH2"),
      lblNodiV2(frNodiGrig2, "lblNodiV2"),
      cmbNodiH2(frNodiGrig2, "cmbNodiH2"),
      cmbNodiV2(frNodiGrig2, "cmbNodiV2"),
      dati_(dati),
      risultati_(risultati) {
    cmdVerPendio.SetCaption(kVerifica);
    chkAnalisiSism.SetCaption("Esegui analisi sismica");
    lblVistaGlob.SetCaption("Visualizza:");
    frCtrlPendio.SetCaption("");
    frNodiGrig1.SetCaption("Nodi griglia");
    frNodiGrig2.SetCaption("   Nodi griglia second.");
    lblNodiH1.SetCaption("Nodi Orizzontali");
    lblNodiV1.SetCaption("Nodi Verticali");
    lblNodiH2.SetCaption("Nodi Orizzontali");
    lblNodiV2.SetCaption("Nodi Verticali");
    for (auto* c : {&cmbVistaGlob, &cmbNodiH1, &cmbNodiV1, &cmbNodiH2, &cmbNodiV2}) c->SetStyle(platform::vbComboDropdownList);
    for (const char* v : {"Analisi Statica", "Analisi Sismica kv(+)", "Analisi Sismica kv(-)"}) cmbVistaGlob.AddItem(v);
    for (int i = 1; i <= 15; ++i) {
        cmbNodiH1.AddItem(std::to_string(i));
        cmbNodiV1.AddItem(std::to_string(i));
    }
    for (int i = 2; i <= 9; ++i) {
        cmbNodiH2.AddItem(std::to_string(i));
        cmbNodiV2.AddItem(std::to_string(i));
    }
    cmbVistaGlob.SetEnabled(false);

    cmdVerPendio.Click = [this] { ClickVerPendio(); };
    cmbNodiH1.Click = [this] {
        const int n = Conteggio(cmbNodiH1);
        if (n != dati_.NodiH1 && !caricamento_ && SegnaModificati) SegnaModificati();
        dati_.NodiH1 = n;
    };
    cmbNodiV1.Click = [this] {
        const int n = Conteggio(cmbNodiV1);
        if (n != dati_.NodiV1 && !caricamento_ && SegnaModificati) SegnaModificati();
        dati_.NodiV1 = n;
    };
    cmbNodiH2.Click = [this] { dati_.NodiH2 = Conteggio(cmbNodiH2); };
    cmbNodiV2.Click = [this] { dati_.NodiV2 = Conteggio(cmbNodiV2); };
    chkNodi2.Click = [this] {
        dati_.GrigliaSecondaria = chkNodi2.Value() == platform::vbChecked ? 1 : 0;
        const bool on = dati_.GrigliaSecondaria == 1;
        for (auto* c : {&cmbNodiH2, &cmbNodiV2}) {
            c->SetEnabled(on);
            c->SetBackColor(on ? frNodiGrig2.BackColor() : kGrigioSpento);
        }
    };
    chkAnalisiSism.Click = [this] { dati_.AnalisiSismica = chkAnalisiSism.Value() == platform::vbChecked ? 1 : 0; };
    cmbVistaGlob.Click = [this] {
        dati_.VistaGlobale = cmbVistaGlob.ListIndex();
        picStab.set_auto_redraw(true);
        if (FormCaricato && !inCorso_) DisegnaPendio(picStab, VistaCondizione(dati_, risultati_, dati_.VistaGlobale), true);
    };
}

void PannelloPendio::CaricaControlli() {
    caricamento_ = true;
    auto indice = [](platform::ComboBox& c, int i) {
        if (i >= 0 && i < c.ListCount()) c.SetListIndex(i);
    };
    indice(cmbNodiH1, dati_.NodiH1 - 1);
    indice(cmbNodiV1, dati_.NodiV1 - 1);
    indice(cmbNodiH2, dati_.NodiH2 - 2);
    indice(cmbNodiV2, dati_.NodiV2 - 2);
    chkNodi2.SetValue(dati_.GrigliaSecondaria == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkNodi2.Click();  // the combos' state follows even when the value did not change
    chkAnalisiSism.SetValue(dati_.AnalisiSismica == 1 ? platform::vbChecked : platform::vbUnchecked);
    indice(cmbVistaGlob, dati_.VistaGlobale);
    caricamento_ = false;
}

void PannelloPendio::Disponi(double sinistra, double alto) {
    // 17.1 cm × 12 cm: 567 twips a centimetre.
    const double w = 17.1 * 567, h = 12 * 567;
    picStab.Move(sinistra, alto, w, h);
    frNodiGrig1.Move(sinistra + w + 60, alto, 2200, 1500);
    lblNodiH1.Move(120, 300, 1300, 255);
    cmbNodiH1.Move(1450, 270, 630, 315);
    lblNodiV1.Move(120, 800, 1300, 255);
    cmbNodiV1.Move(1450, 770, 630, 315);
    frCtrlPendio.Move(sinistra + w + 60, alto + 1600, 2200, 2300);
    cmdVerPendio.Move(120, 240, 1960, 420);
    chkAnalisiSism.Move(120, 780, 1960, 300);
    lblVistaGlob.Move(120, 1200, 1960, 255);
    cmbVistaGlob.Move(120, 1480, 1960, 315);
    frNodiGrig2.Move(frNodiGrig2.Left(), frNodiGrig2.Top(), 2400, 1500);
    chkNodi2.Move(60, 0, 255, 255);
    lblNodiH2.Move(120, 400, 1400, 255);
    cmbNodiH2.Move(1600, 370, 630, 315);
    lblNodiV2.Move(120, 900, 1400, 255);
    cmbNodiV2.Move(1600, 870, 630, 315);
}

void PannelloPendio::Interrompi() {
    if (!inCorso_) return;
    cmdVerPendio.SetCaption(kVerifica);
    interrompi_ = true;
    cmbVistaGlob.SetEnabled(false);
}

void PannelloPendio::ClickVerPendio() {
    if (cmdVerPendio.Caption() != kVerifica) {
        Interrompi();
        return;
    }
    if (inCorso_) return;
    Esegui();
}

void PannelloPendio::Esegui() {
    inCorso_ = true;
    interrompi_ = false;
    cmdVerPendio.SetCaption(kInterrompi);
    cmbVistaGlob.SetEnabled(false);
    if (Blocca) Blocca(true);

    const DatiPendio d = DatiPendioDa(dati_);
    const ContestoViste contesto = Contesto ? Contesto() : ContestoViste{};
    const bool sismica = d.AnalisiSismica;
    ScalaPendio scala = ScalaVistaPendio(dati_);

    auto richiamo = [&](const EventoPendio& e) {
        switch (e.Evento) {
            case EventoPendio::Tipo::Condizione: {
                DisegnoPendio g = VistaStabilita(dati_);
                scala = g.Scala;
                GrigliaPendio g1{d.GrigliaX, d.GrigliaY, d.MagliaX, d.MagliaY, d.NodiH1, d.NodiV1, {}};
                GrigliaVistaPendio(g, g1, 1);
                g.Elementi.push_back(TestoPendio{20, 10, {TitoloPendio(e.Condizione)}, platform::qb_color(0)});
                DisegnaPendio(picStab, g, true);
                break;
            }
            case EventoPendio::Tipo::Nodo:
                if (e.Griglia == 2 && e.GrigliaCorrente && e.Nodo == d.NodiH1 * d.NodiV1 + 1) {
                    DisegnoPendio g;
                    g.Scala = scala;
                    GrigliaVistaPendio(g, *e.GrigliaCorrente, 2);
                    picStab.set_auto_redraw(true);
                    for (const auto& el : g.Elementi)
                        if (const auto* t = std::get_if<TrattoPendio>(&el)) {
                            picStab.set_draw_style(platform::DrawStyle::Dot);
                            picStab.line(t->x1, t->y1, t->x2, t->y2, t->Colore);
                        }
                    picStab.set_draw_style(platform::DrawStyle::Solid);
                }
                ScriviBarraStato("Verifica pendio: condizione " + std::to_string(e.IndiceCondizione) + " di " +
                                 std::to_string(e.NumCondizioni) + ", nodo " + std::to_string(e.Nodo) + " di " +
                                 std::to_string(e.NumNodi));
                break;
            case EventoPendio::Tipo::Cerchio:
                if (e.Cerchio) DisegnaPendio(picStab, CerchioVistaPendio(scala, e.Xc, e.Yc, e.Raggio, *e.Cerchio), false);
                platform::DoEvents();
                break;
        }
        return !interrompi_;
    };
    auto dopo = [&](int condizione, bool completata) {
        picStab.set_auto_redraw(false);
        picStab.refresh();
        if (completata) DisegnaPendio(picStab, VistaCondizione(dati_, risultati_, condizione), true);
        SalvaImmagineVista(picStab, contesto, Suffisso(condizione, sismica), "VerificaPendio");
    };
    const EsitoPendio esito = VerificaPendio(d, risultati_, richiamo, dopo);

    ScriviBarraStato("");
    inCorso_ = false;
    cmdVerPendio.SetCaption(kVerifica);
    if (Blocca) Blocca(false);
    if (esito.Esito == EsitoPendio::Stato::Completata) {
        cmbVistaGlob.SetEnabled(sismica);
        if (!sismica) {
            caricamento_ = true;
            cmbVistaGlob.SetListIndex(0);
            caricamento_ = false;
            dati_.VistaGlobale = 0;
        }
    } else {
        cmbVistaGlob.SetEnabled(false);
        if (esito.Esito == EsitoPendio::Stato::Errore)
            platform::MsgBox(esito.Messaggio, platform::vbOKOnly | platform::vbExclamation, kTitolo);
    }
    picStab.set_auto_redraw(true);
    if (EMuroGravita(dati_) && DopoVerificaGravita) DopoVerificaGravita();
}

}  // namespace dunor
