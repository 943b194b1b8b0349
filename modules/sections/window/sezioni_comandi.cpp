// The section window's commands: the words of its tag, the two toolbars, the run and the states
// of the controls by material and check.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/comandi.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "modules/sections/analysis/geo_masse.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "modules/sections/drawing/tolleranza.h"
#include "modules/sections/outlines/linea_media.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {

void Sezioni::imposta_tolleranza() { TolleranzaSelezione = sez::TolleranzaSelezione(Picture1.scale_width()); }

void Sezioni::spingi_vista() {
    LivelloZoom = std::min(LivelloZoom + 1, 100);
    auto& v = StoriaZoom[static_cast<std::size_t>(LivelloZoom)];
    v.altezza = Picture1.scale_height();
    v.larghezza = Picture1.scale_width();
    v.alto = Picture1.scale_top();
    v.sinistra = Picture1.scale_left();
    // The scroll bars' values that view stands at, for "Zoom Precedente".
    v.hscroll = hscroll_vista_;
    v.vscroll = vscroll_vista_;
}

void Sezioni::imposta_scroll(int h, int v) {
    scroll_silenzioso_ = true;
    HScroll1.SetValue(std::clamp(h, HScroll1.Min(), HScroll1.Max()));
    VScroll1.SetValue(std::clamp(v, VScroll1.Min(), VScroll1.Max()));
    scroll_silenzioso_ = false;
    hscroll_vista_ = HScroll1.Value();
    vscroll_vista_ = VScroll1.Value();
}

void Sezioni::assi() {
    Disegno.ColoreDis = 7;
    Picture1.set_draw_style(platform::DrawStyle::DashDot);
    const double sl = Picture1.scale_left(), sw = Picture1.scale_width();
    const double st = Picture1.scale_top(), sh = Picture1.scale_height();
    Picture1.line(sl, 0, sl + sw, 0, platform::qb_color(7));
    Picture1.line(0, st, 0, st + sh, platform::qb_color(7));
    Picture1.set_draw_style(platform::DrawStyle::Solid);
}

void Sezioni::ridisegna() {
    if (PoligonoIniziato > 0)
        DisegnoSez();
    else
        PreparaFile();
}

void Sezioni::ZoomFattori(double a, double b, bool piu) {
    spingi_vista();
    Disegno.DisegnoSuSchermo = true;
    Picture1.cls();
    const double l = Picture1.scale_left(), t = Picture1.scale_top();
    const double w = Picture1.scale_width(), h = Picture1.scale_height();
    Picture1.scale(l + w / 2 * a, t + h / 2 * a, l + w / 2 * b, t + h / 2 * b);
    (void)piu;
    // The pick tolerance follows the scale: a zoom and its undoing give the same tolerance.
    imposta_tolleranza();
    assi();
    ridisegna();
}

void Sezioni::CosaFare() {
    const std::string parola = Tag();
    auto pulisci = [this] { SetTag(""); };
    if (parola == "Nuovo") {
        SezioneVerifica.TipoSezione = dati_.TipoSezione = "generica";
        ScriviBarraStato("Sezione " + dati_.TipoSezione);
        PreparaFile();
        dati_.Poligono.clear();
    } else if (parola == "Stampa Disegno") {
        StampaDisegno();
        pulisci();
    } else if (parola == "Chiudi Vista") {
        // With the main toolbar's "Pan" down the view is only hidden: its drawing, the zoom
        // commands and the pan stay for when it shows again.
        const platform::ToolbarButton* pan = PulsanteBarraStrum(8);
        const bool pan_premuto = pan && pan->Value() == platform::tbrPressed;
        if (!pan_premuto) Picture1.cls();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(false);
        if (!pan_premuto) {
            DisattivaZoom();
            AttivaMenuFile();
        }
        pulisci();
    } else if (parola == "Apri Relazione") {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(false);
        pulisci();
    } else if (parola == "Chiudi Relazione") {
        RTBox.SetVisible(false);
        pulisci();
    } else if (parola == "Zoom Piu") {
        ZoomFattori(1.0 / 3, 5.0 / 3, true);
        pulisci();
    } else if (parola == "Zoom Meno") {
        ZoomFattori(-0.5, 2.5, false);
        pulisci();
    } else if (parola == "Zoom Finestra") {
        spingi_vista();
        ArmaZoomFinestra();
        pulisci();
    } else if (parola == "Zoom Estensione") {
        Disegno.PicDisegno = &Picture1;
        Disegno.DisegnoSuSchermo = true;
        spingi_vista();
        try {
            ZoomEstensioni(*this);
        } catch (const rt::Error&) {
            // No display list yet: the view stays as it is.
        }
        imposta_tolleranza();
        pulisci();
    } else if (parola == "Zoom Precedente") {
        Disegno.DisegnoSuSchermo = true;
        Picture1.cls();
        auto rilegge = [] {
            try {
                RidisegnaDaFile();
            } catch (const rt::Error&) {
            }
        };
        if (LivelloZoom < 1) {
            LivelloZoom = 0;
            rilegge();
            return;  // the tag is kept
        }
        const Vista v = StoriaZoom[static_cast<std::size_t>(LivelloZoom)];
        Picture1.scale(v.sinistra, v.alto, v.sinistra + v.larghezza, v.alto + v.altezza);
        imposta_tolleranza();
        rilegge();
        // The scroll bars go back with the view: silently, since the view is already where
        // they say (their change would shift it a second time).
        imposta_scroll(v.hscroll, v.vscroll);
        LivelloZoom = std::max(LivelloZoom - 1, 0);
        pulisci();
    } else if (parola == "Pan") {
        spingi_vista();
        ArmaPan();
    } else if (parola == "Hscroll Cambiato" || parola == "Vscroll Cambiato") {
        const bool orizzontale = parola == "Hscroll Cambiato";
        spingi_vista();
        Disegno.DisegnoSuSchermo = true;
        Picture1.cls();
        // The view moves by the bar's change; the level just pushed holds the bar's value
        // before it, which "Zoom Precedente" gives back with the view.
        const int valore = orizzontale ? HScroll1.Value() : VScroll1.Value();
        if (orizzontale) {
            Picture1.set_scale_left(Picture1.scale_left() + valore - hscroll_vista_);
            hscroll_vista_ = valore;
        } else {
            Picture1.set_scale_top(Picture1.scale_top() + valore - vscroll_vista_);
            vscroll_vista_ = valore;
        }
        assi();
        ridisegna();
        pulisci();
    } else if (parola == "Disegno") {
        Disegno.DisegnoSuSchermo = true;
        ImpostaVista();
        LivelloZoom = 0;
        imposta_scroll(0, 0);  // the view starts centred
        Picture1.set_fill_color(platform::qb_color(12));
        Picture1.set_fill_style(platform::FillStyle::Solid);
        Disegno.NoRegDis = true;
        pulisci();
    } else if (parola == "ImmissioneCoord") {
        MostraCoordinate();
    } else if (parola == "ImportaDXF") {
        ImportaDXF();
    } else if (parola == "EsportaDXF") {
        CreaFileDXF();
    } else if (parola == "SpostaInOrigine") {
        SpostaInOrigine();
    } else if (parola == "RuotaSez") {
        // Under the toolbar strip, not over it; the results frames make room below it.
        picRotaz.set_geometry_twips(Picture1.left_twips() + 25, Picture1.top_twips() + 95, picRotaz.width_twips(),
                                    picRotaz.height_twips());
        picRotaz.SetVisible(true);
        posiziona_risultati();
    } else if (parola == "Armatura") {
        Armatura();
    } else if (parola == "SezioniTipo") {
        frmSezTipo().Show(platform::vbModal);
        SezioneVerifica.ChiaveProfilo.clear();
        dati_.ChiaveProfilo.clear();
    } else if (parola == "Risultati") {
        MostraRisultati();
    }
    // "EliminaFerri", "DXF" and any other word: nothing, the tag kept.
}

void Sezioni::SpostaInOrigine() {
    leggi_sezione_globale();
    const sez::ProprietaGeometriche g = sez::GeoMasse(dati_.Poligono);
    if (g.esito != sez::EsitoGeometria::Calcolata) return;
    const double dx = -g.XBaricentro, dy = -g.YBaricentro;
    auto& sv = SezioneVerifica;
    for (int i = 1; i <= sv.NumVerticiPoligono && i <= sv.XPoligono.ubound(); ++i) {
        sv.XPoligono(i) += dx;
        sv.YPoligono(i) += dy;
    }
    if (sv.EscludiFerri == 0)
        for (StratoFerri* s : {&sv.FerriSup, &sv.FerriInf})
            for (long i = 1; i <= s->NumeroFerri() && i <= s->AscissaFerro.ubound(); ++i) {
                s->AscissaFerro(i) += dx;
                s->OrdinataFerro(i) += dy;
            }
    leggi_sezione_globale();
    XBaricentro = YBaricentro = 0;
    if (sv.NumVerticiPoligono > 1 && TrascinaVertice == 0) DisegnoSez();
}

void Sezioni::Rotazione(double angolo) {
    leggi_sezione_globale();
    if (dati_.Poligono.size() < 3) return;
    const sez::ProprietaGeometriche g = sez::GeoMasse(dati_.Poligono);
    const double xc = g.esito == sez::EsitoGeometria::Calcolata ? g.XBaricentro : 0;
    const double yc = g.esito == sez::EsitoGeometria::Calcolata ? g.YBaricentro : 0;
    std::vector<sez::Punto> linea_media;
    sez::RotazioneSezione(dati_.Poligono, SezioneVerifica.FerriSup, SezioneVerifica.FerriInf, linea_media,
                          dati_.TipoSezione, xc, yc, angolo);
    dati_.FerriSup = SezioneVerifica.FerriSup;
    dati_.FerriInf = SezioneVerifica.FerriInf;
    pubblica_sezione();
    DisegnoSez();
    // Recognised again, with the torsion constants of the turned section.
    GeoTorsione();
}

void Sezioni::AssumiSezioneTipo(const sez::SezioneTipoAssunta& a) {
    dati_.Poligono = a.poligono;
    dati_.TipoSezione = a.TipoSezione;
    dati_.Profilato = a.Profilato;
    dati_.ChiaveProfilo.clear();
    if (a.SpessoreTorsione) SpessoreTorsione = *a.SpessoreTorsione;
    PoligonoIniziato = 1;
    pubblica_sezione();
    ScriviBarraStato(dati_.TipoSezione);
    MostraTabelle = false;
    // Clockwise, from the vertex farthest from the centroid the window holds now.
    sez::OrdinaSensoOrario(dati_.Poligono, XBaricentro, YBaricentro);
    pubblica_sezione();
    if (Tag() == "DisSez") SetTag("");
    DisegnoSez();
    // Recognised, with the torsion constants of the new shape: none of the previous section's
    // stays behind until the next activation.
    GeoTorsione();
    // A standard shape is one profile: the doubled-profile controls go.
    chkDoppioProfilo.SetValue(platform::vbUnchecked);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkDoppioProfilo, &cmbAccostaProf, &TXT_Dati[7], &LB_Casella[7], &LB_UniMis[7], &LB_Voce[10]})
        c->SetVisible(false);
    VisualizzaClasseSez();
}

void Sezioni::Toolbar1_ButtonClick(int immagine) {
    const std::string salvato = Tag();
    static constexpr const char* kComandi[10] = {"",          "ImmissioneCoord", "ImportaDXF",  "EsportaDXF",
                                                 "SpostaInOrigine", "RuotaSez",   "Armatura",    "SezioniTipo",
                                                 "EliminaFerri", "Risultati"};
    if (immagine >= 1 && immagine <= 9) {
        SetTag(kComandi[immagine]);
        CosaFare();
        if (immagine == 2 && importazione_riuscita_) {
            SetTag("SpostaInOrigine");
            CosaFare();
        }
    } else {
        CosaFare();
    }
    SetTag(salvato);
}

void Sezioni::Toolbar2_ButtonClick(int immagine) {
    const double angolo = immagine >= 1 && immagine <= 7 ? immagine * std::numbers::pi / 4 : 0;
    if (chkFinestraRotaz.Value() != platform::vbChecked) {
        picRotaz.SetVisible(false);
        posiziona_risultati();
    }
    Rotazione(angolo);
}

bool Sezioni::ControllaKmod() {
    SezioneVerifica.Kmod = sez::NumeroVirgola(txtKmod.Text());
    if (dati_.Materiale == "Legno" && SezioneVerifica.Kmod == 0) {
        platform::MsgBox("Inserire il valore di Kmod.\n", platform::vbExclamation, Caption());
        return false;
    }
    return true;
}

void Sezioni::Esegui() {
    AcquisisciDati();
    if (!ControllaKmod()) {
        AnnullaVerifica();
        return;
    }
    const auto& v = dati_.ValoriDati;
    SforzoNormaleEd = v[12];
    TaglioEd = std::abs(v[13]);
    MomentoTorcenteEd = std::abs(100 * v[18]);
    MomentoYEd = 100 * std::abs(v[10]);
    MomentoZEd = 100 * std::abs(v[11]);
    GestioneControlli();
    TolleranzaAsseNeutro = 0.001;
    // The checks come with the next work: the run says so and no result is claimed.
    Verifica();
}

void Sezioni::SetOpzioneTA() {
    dati_.MetodoVerifica = 0;
    SezioneVerifica.TipoVerifica = SezioneVerifica.UltimaVerificaTA;
    for (const char* n : {"MNU_Verif_TA_PressoFlessione", "MNU_Verif_TA_FlesTag", "MNU_Verif_TA_TagTor"})
        if (platform::Menu* m = voce_menu(n)) m->SetEnabled(true);
    for (const char* n : {"MNU_Verif_SLE_Esercizio", "MNU_Verif_SLE_Fessur", "MNU_Verif_SLU_Dominio",
                          "MNU_Verif_SLU_PressoFlessione", "MNU_Verif_SLU_FlesTag", "MNU_Verif_SLU_TaglioTorsione"})
        if (platform::Menu* m = voce_menu(n)) m->SetEnabled(false);
    chkSigma.SetCaption("Diagramma delle tensioni");
    frm_TensioniTA.SetVisible(true);
    frm_TensioniSLU.SetVisible(false);
    frm_TensioniLegnoTA.SetVisible(true);
    SSTab3.SetVisible(false);
    frmAccTA.SetVisible(true);
    frmAccSL.SetVisible(false);
    GestioneControlli();
}

void Sezioni::SetOpzioneSL() {
    dati_.MetodoVerifica = 1;
    SezioneVerifica.TipoVerifica = SezioneVerifica.UltimaVerificaSL;
    for (const char* n : {"MNU_Verif_TA_PressoFlessione", "MNU_Verif_TA_FlesTag", "MNU_Verif_TA_TagTor"})
        if (platform::Menu* m = voce_menu(n)) m->SetEnabled(false);
    for (const char* n : {"MNU_Verif_SLE_Esercizio", "MNU_Verif_SLE_Fessur", "MNU_Verif_SLU_Dominio",
                          "MNU_Verif_SLU_PressoFlessione", "MNU_Verif_SLU_FlesTag", "MNU_Verif_SLU_TaglioTorsione"})
        if (platform::Menu* m = voce_menu(n)) m->SetEnabled(true);
    if (dati_.Materiale == "Calcestruzzo") chkSigma.SetCaption("Diagramma delle deformazioni");
    frm_TensioniTA.SetVisible(false);
    frm_TensioniSLU.SetVisible(true);
    frm_TensioniLegnoTA.SetVisible(false);
    SSTab3.SetVisible(true);
    frmAccTA.SetVisible(false);
    frmAccSL.SetVisible(true);
    GestioneControlli();
}

void Sezioni::GestioneControlli() {
    const std::string c = SezioneVerifica.TipoVerifica;
    // The flexure-and-shear limit state is the check of homogeneous sections.
    if (c == "SLU_FlesTag" && dati_.Materiale == "Calcestruzzo") {
        cmbMateriale.SetListIndex(1);  // its handler runs this again
        return;
    }
    const std::string& m = dati_.Materiale;
    auto abilita = [this](const char* nome, bool v) {
        if (platform::Menu* i = voce_menu(nome)) i->SetEnabled(v);
    };
    const bool sl = Option2.Value();
    if (m == "Calcestruzzo" || m == "Acciaio" || m == "Legno") {
        const bool cls = m == "Calcestruzzo", acc = m == "Acciaio";
        if (sl) {
            abilita("MNU_Verif_SLU_Dominio", cls);
            if (cls || acc) abilita("MNU_Verif_SLU_PressoFlessione", true);
            abilita("MNU_Verif_SLU_FlesTag", cls || acc);
            abilita("MNU_Verif_SLU_TaglioTorsione", cls || acc);
            abilita("MNU_Verif_SLE_Esercizio", cls);
            abilita("MNU_Verif_SLE_Fessur", cls);
        }
        if (acc)
            if (platform::Menu* d = voce_menu("MNU_Verif_SLU_Dominio"); d && d->Checked()) {
                d->SetChecked(false);
                if (platform::Menu* p = voce_menu("MNU_Verif_SLU_PressoFlessione")) p->SetChecked(true);
            }
        Toolbar1.Buttons(8).SetEnabled(cls);
        if (cls) {
            if (sl) {
                chkParziale.SetValue(platform::vbChecked);
                chkParziale.SetEnabled(false);
            } else {
                chkParziale.SetEnabled(true);
                if (dati_.EscludiFerri == 1) chkParziale.SetValue(platform::vbUnchecked);
            }
        } else {
            chkParziale.SetValue(platform::vbUnchecked);
            chkParziale.SetEnabled(false);
        }
        chkBloccaArm.SetEnabled(cls);
        if (!cls) {
            dati_.EscludiFerri = 1;
            SezioneVerifica.EscludiFerri = 1;
        }
        // A page that does not fit the material is disabled (and a shown one left for "Azioni").
        SSTab2.SetTabEnabled(1, cls);
        SSTab2.SetTabEnabled(2, acc);
        SSTab2.SetTabEnabled(3, m == "Legno");
        if (!SSTab2.TabEnabled(SSTab2.Tab())) SSTab2.SetTab(0);
        for (platform::Control* k : std::initializer_list<platform::Control*>{&lbKmod, &cmd_Kmod, &txtKmod})
            k->SetVisible(m == "Legno");
    }
    LB_Voce[8].SetCaption("Valori di calcolo delle azioni");
    LB_Voce[8].SetVisible(false);
    Opz_comb_car[0].SetVisible(false);
    Opz_comb_car[1].SetVisible(false);
    struct Stato {
        const char* codice;
        int momenti, n, v, t, area, passo, azioni;  // 1 on, 0 off
        bool etichetta;
    };
    static constexpr Stato kStati[] = {
        {"TA_PresFles", 1, 1, 0, 0, 0, 0, 1, false},  {"TA_FlesTag", 1, 1, 1, 1, 1, 1, 1, false},
        {"TA_TagTor", 0, 0, 1, 1, 1, 1, 0, false},    {"SLU_Dominio", 1, 1, 0, 0, 0, 0, 0, true},
        {"SLU_PresFles", 1, 1, 0, 0, 0, 0, 1, true},  {"SLU_FlesTag", 1, 1, 1, 1, 1, 1, 1, true},
        {"SLU_TagTor", 0, 1, 1, 1, 1, 1, 0, true},    {"SLE_TensEserc", 1, 1, 0, 0, 0, 0, 1, false},
        {"SLE_Fessur", 1, 1, 0, 0, 1, 0, 1, false},
    };
    for (const Stato& s : kStati) {
        if (c != s.codice) continue;
        TXT_Dati[10].SetEnabled(s.momenti);
        TXT_Dati[11].SetEnabled(s.momenti);
        TXT_Dati[12].SetEnabled(s.n);
        TXT_Dati[13].SetEnabled(s.v);
        TXT_Dati[18].SetEnabled(s.t);
        TXT_Dati[19].SetEnabled(s.area);
        TXT_Dati[20].SetEnabled(s.passo);
        cmdAreaStaf.SetEnabled(s.passo || c == "SLE_Fessur");
        chkAzioniFlet.SetEnabled(s.azioni);
        if (s.etichetta && m != "Legno") LB_Voce[8].SetVisible(true);
        if (c == "SLE_TensEserc" || c == "SLE_Fessur") {
            const bool rara = c == "SLE_TensEserc";
            Opz_comb_car[0].SetCaption(rara ? "comb. rara" : "comb. q.perm.");
            Opz_comb_car[1].SetCaption(rara ? "comb. q.perm." : "c. frequente");
            Opz_comb_car[0].SetVisible(true);
            Opz_comb_car[1].SetVisible(true);
            NomiCombinazioni = rara ? std::array<std::string, 2>{"rara", "quasi permanente"}
                                    : std::array<std::string, 2>{"quasi permanente", "frequente"};
        }
    }
    const bool taglio = c == "TA_TagTor" || c == "SLU_TagTor" || c == "TA_FlesTag" || c == "SLU_FlesTag";
    if (m == "Calcestruzzo" && dati_.EscludiFerri == 0) {
        if (taglio) {
            TXT_Dati[19].SetEnabled(true);
            TXT_Dati[20].SetEnabled(true);
            cmdAreaStaf.SetEnabled(true);
        }
    } else if (m == "Legno") {
        for (int i : {10, 11, 12, 13, 18}) TXT_Dati[i].SetEnabled(true);
        chkAzioniFlet.SetEnabled(true);
        TXT_Dati[19].SetEnabled(false);
        TXT_Dati[20].SetEnabled(false);
        cmdAreaStaf.SetEnabled(false);
        Opz_comb_car[0].SetVisible(false);
        Opz_comb_car[1].SetVisible(false);
    } else {
        TXT_Dati[19].SetEnabled(false);
        TXT_Dati[20].SetEnabled(false);
        cmdAreaStaf.SetEnabled(false);
    }
    for (int i = 10; i <= 20; ++i)
        if (TXT_Dati.exists(i)) colore_casella(TXT_Dati[i], TXT_Dati[i].Enabled());
    if (Modulo.FormCaricato && attivato_) DisegnoSez();
}

}  // namespace dunor
