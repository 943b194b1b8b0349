#include "modules/retaining_wall/window/pendio_comando.h"

#include <initializer_list>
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

PannelloPendio::PannelloPendio(platform::Container& finestra, platform::Container& frameNodi2, DatiMuro& dati,
                               RisultatiPendio& risultati, platform::ComboBox& nodiH1, platform::ComboBox& nodiV1,
                               platform::ComboBox& nodiH2, platform::ComboBox& nodiV2)
    : picStab(finestra, "picStab"),
      frCtrlPendio(finestra, "frCtrlPendio"),
      cmdVerPendio(frCtrlPendio, "cmdVerPendio"),
      chkAnalisiSism(frCtrlPendio, "chkAnalisiSism"),
      lblVistaGlob(frCtrlPendio, "lblVistaGlob"),
      cmbVistaGlob(frCtrlPendio, "cmbVistaGlob"),
      chkNodi2(frameNodi2, "chkNodi2"),
      cmbNodiH1(nodiH1),
      cmbNodiV1(nodiV1),
      cmbNodiH2(nodiH2),
      cmbNodiV2(nodiV2),
      dati_(dati),
      risultati_(risultati) {
    cmdVerPendio.SetCaption(kVerifica);
    chkAnalisiSism.SetCaption("Esegui analisi sismica");
    lblVistaGlob.SetCaption("Visualizza:");
    frCtrlPendio.SetCaption("");
    chkNodi2.SetCaption("");
    cmbVistaGlob.SetStyle(platform::vbComboDropdownList);
    for (const char* v : {"Analisi Statica", "Analisi Sismica kv(+)", "Analisi Sismica kv(-)"}) cmbVistaGlob.AddItem(v);
    cmbVistaGlob.SetEnabled(false);
    picStab.SetBackColor(platform::qb_color(15));
    Collega();
}

void PannelloPendio::Collega() {
    cmdVerPendio.Click = [this] { ClickVerPendio(); };
    // A count other than the stored one marks the data modified; the secondary grid's never.
    auto primaria = [this](platform::ComboBox& c, int& campo) {
        c.Click = [this, &c, &campo] {
            if (c.ListIndex() < 0) return;
            const int n = Conteggio(c);
            if (n != campo && !caricamento_ && SegnaModificati) SegnaModificati();
            campo = n;
        };
    };
    primaria(cmbNodiH1, dati_.NodiH1);
    primaria(cmbNodiV1, dati_.NodiV1);
    cmbNodiH2.Click = [this] {
        if (cmbNodiH2.ListIndex() >= 0) dati_.NodiH2 = Conteggio(cmbNodiH2);
    };
    cmbNodiV2.Click = [this] {
        if (cmbNodiV2.ListIndex() >= 0) dati_.NodiV2 = Conteggio(cmbNodiV2);
    };
    chkNodi2.Click = [this] {
        dati_.GrigliaSecondaria = chkNodi2.Value() == platform::vbChecked ? 1 : 0;
        const bool on = dati_.GrigliaSecondaria == 1;
        for (platform::ComboBox* c : {&cmbNodiH2, &cmbNodiV2}) {
            c->SetEnabled(on);
            c->SetBackColor(on ? frCtrlPendio.BackColor() : kGrigioSpento);
        }
    };
    chkAnalisiSism.Click = [this] { dati_.AnalisiSismica = chkAnalisiSism.Value() == platform::vbChecked ? 1 : 0; };
    cmbVistaGlob.Click = [this] {
        dati_.VistaGlobale = cmbVistaGlob.ListIndex();
        picStab.set_auto_redraw(true);
        if (FormCaricato && FormCaricato() && !inCorso_ && !caricamento_)
            DisegnaPendio(picStab, VistaCondizione(dati_, risultati_, dati_.VistaGlobale), true);
    };
}

void PannelloPendio::Mostra(bool si) {
    picStab.SetVisible(si);
    frCtrlPendio.SetVisible(si);
}

bool PannelloPendio::RinviaChiusura() {
    if (!inCorso_) return false;
    chiudiDopo_ = true;
    Interrompi();
    return true;
}

void PannelloPendio::CaricaControlli() {
    caricamento_ = true;
    auto indice = [](platform::ComboBox& c, int i) {
        if (i >= 0 && i < c.ListCount()) c.SetListIndex(i);
    };
    auto riempi = [](platform::ComboBox& c, int da, int a) {
        if (c.ListCount() > 0) return;
        c.SetStyle(platform::vbComboDropdownList);
        for (int i = da; i <= a; ++i) c.AddItem(std::to_string(i));
    };
    riempi(cmbNodiH1, 1, 15);
    riempi(cmbNodiV1, 1, 15);
    riempi(cmbNodiH2, 2, 9);
    riempi(cmbNodiV2, 2, 9);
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

void PannelloPendio::Azzera() {
    risultati_ = RisultatiPendio{};
    cmbVistaGlob.SetEnabled(false);
    if (FormCaricato && FormCaricato() && picStab.Visible()) {
        picStab.set_auto_redraw(true);
        DisegnaPendio(picStab, VistaCondizione(dati_, risultati_, dati_.VistaGlobale), true);
    }
}

void PannelloPendio::Disponi(double sinistra, double alto) {
    // 17.1 cm × 12 cm: 567 twips a centimetre; the commands in one row above the picture, in the
    // 1.1 cm the window leaves between the grid's frames and the picture.
    const double w = 17.1 * 567, h = 12 * 567;
    picStab.Move(sinistra, alto, w, h);
    frCtrlPendio.Move(sinistra, alto - 640, w, 600);
    cmdVerPendio.Move(120, 150, 2200, 360);
    chkAnalisiSism.Move(2500, 180, 2700, 300);
    lblVistaGlob.Move(5400, 210, 1100, 255);
    cmbVistaGlob.Move(6500, 150, 3000, 315);
    chkNodi2.Move(2950, 0, 255, 255);  // on the frame's top line, clear of its caption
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
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkAnalisiSism, &chkNodi2, &cmbNodiH1,
                                                                         &cmbNodiV1, &cmbNodiH2, &cmbNodiV2})
        c->SetEnabled(false);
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
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkAnalisiSism, &chkNodi2, &cmbNodiH1, &cmbNodiV1})
        c->SetEnabled(true);
    chkNodi2.Click();  // the secondary grid's combos as its switch says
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
    if (EMuroGravita(dati_) && DopoVerificaGravita) DopoVerificaGravita(esito.Esito == EsitoPendio::Stato::Completata);
    if (chiudiDopo_) {
        chiudiDopo_ = false;
        if (ChiudiFinestra) ChiudiFinestra();
    }
}

}  // namespace dunor
