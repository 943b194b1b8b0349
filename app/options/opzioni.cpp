#include "app/options/opzioni.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/options/caselle.h"
#include "app/options/valori_opzioni.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/report/stato_relazione.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text_file.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "platform/ui/services.h"

namespace fs = std::filesystem;

namespace dunor {

namespace {

// The general page's tab control and the rows of its frames, in twips.
constexpr double kLarghezzaGenerale = 7400;
constexpr double kAltezzaGenerale = 4900;
constexpr double kRiga = 360;
constexpr double kAltezzaCasella = 315;
// A row whose description takes two lines in a narrow frame.
constexpr double kRigaDoppia = 480;
constexpr double kAltezzaDoppia = 420;

// The environment classes of cmbAggres: crack-width limits of the frequent and quasi-permanent
// combinations [mm].
struct ClasseAmbiente {
    const char* nome;
    double w1, w2;
};
constexpr ClasseAmbiente kClassi[] = {{"Ordinarie", 0.4, 0.3}, {"Aggressive", 0.3, 0.2}, {"Molto aggressive", 0.2, 0.2}};

// The limit-state coefficients as the twelve boxes hold them (9 and 10 are the class's texts).
std::array<double, 12> coefficienti(const StatoMateriali& m) {
    return {m.GammaC, m.GammaS, m.KSigCRara, m.KSigCQP, m.KSigS2, m.EpsC2, m.EpsCu, m.EpsYd, m.EpsUd, m.WLim1,
            m.WLim2,  m.KAcciaio};
}

bool crea_cartella(const std::string& cartella) {
    if (cartella.empty()) return false;
    std::error_code ec;
    const fs::path p = rt::map_path(cartella);
    if (fs::is_directory(p, ec)) return true;
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

std::string testo_fattore(int i, double v) {
    switch (i) {
        case 5:
        case 6: return rt::format_number(100 * v, "0.00");
        case 7: return rt::format_number(100 * v, "0.000");
        case 8: return rt::format_number(100 * std::fabs(v), "0.00");
        case 11: return rt::format_number(v, "0.00");
        default: return rt::number_text(v);
    }
}

// The restore of the defaults needs a steel grade: the usual one when none is chosen.
void acciaio_predefinito(DatiMateriali& m) {
    if (!m.TipoAcciaio.empty()) return;
    m.TipoAcciaio = "B450C";
    m.Fyk = 4500;
}

// The coefficients as the limit-state page shows them: those still at their default hold 0 until
// CalcolaMateriali has run for a project, so they are computed here, on a copy of the state.
std::array<double, 12> coefficienti_mostrati() {
    DatiMateriali copia = Materiali;
    acciaio_predefinito(copia);
    return coefficienti(CalcolaMateriali(copia));
}

// The open project's options as its save writes them; empty with no window open.
std::string opzioni_del_progetto() {
    FinestraCalcolo* w = Modulo.ModuloAperto ? Modulo.FormModulo : nullptr;
    if (!w) return {};
    rt::TextFileWriter f("opzioni");  // never closed: a text in memory
    w->SalvaConfigModulo(f);
    return f.bytes();
}

std::unique_ptr<Opzioni>& dialogo() {
    static std::unique_ptr<Opzioni> d;
    return d;
}

// A program started afresh has no dialog.
const bool registrato_dialogo = registra_azzeramento([] { dialogo().reset(); });

}  // namespace

Opzioni::Opzioni() : Form("Opzioni") {
    v_.SistemaUniMis = Unita.SistemaUniMis;
    v_.PercorsoLavori = Percorsi.PercorsoLavori;
    v_.Intestazione = Relazione.Intestazione;
    v_.Committente = Relazione.Committente;
    v_.StampaIntest = Relazione.StampaIntest;
    v_.StampaCoordVer = Relazione.StampaCoordVer;
    v_.InserisciDominio = Relazione.InserisciDominio;
    v_.ModificaValori = Relazione.ModificaValori;
    v_.OpzAmbiente = Materiali.OpzAmbiente;
    v_.OpzLegameCls = Materiali.OpzLegameCls;
    v_.OpzLegameAcciaio = Materiali.OpzLegameAcciaio;
    v_.OpzZonaSismica = Materiali.OpzZonaSismica;
    v_.Aggressivita = Materiali.Aggressivita;
    v_.WLim1 = Materiali.WLim1;
    v_.WLim2 = Materiali.WLim2;
    pagina_.opzioni = OpzioniModulo;
    pagina_.TipoCaricoFiniture = Metodo.TipoCaricoFiniture;

    // Layout, step 1.
    Modulo.OpzioniAnnullate = false;
    crea_pagina_generale();
    for (int m : ModuliConPagina()) {
        auto p = std::make_unique<PaginaModulo>(*this, m, pagina_);
        p->scheda_cambiata = [this, m](int tab) {
            if (!generale_ && m == Modulo.IndiceModulo) Lab_Avviso.SetVisible(tab == 2);
        };
        // Only the open window's data bound its module's page, as its run is bound: the settings'
        // block that the same OK writes is not another project's.
        p->limiti_dai_dati = [m](OpzioneModulo v) -> std::optional<LimiteDaiDati> {
            const FinestraCalcolo* w = Modulo.ModuloAperto ? Modulo.FormModulo : nullptr;
            if (!w || w->modulo() != m) return std::nullopt;
            return w->LimiteOpzioneDaiDati(v);
        };
        pagine_[m] = std::move(p);
    }
    TabGen.SetVisible(false);
    const bool sezioni = Modulo.IndiceModulo == 19;
    chkStampaCoordVer.SetEnabled(sezioni);
    chkInsertDominio.SetEnabled(sezioni);
    Lab_Avviso.SetCaption("Selezionare gli elementi da computare.");
    Lab_Avviso.set_geometry_twips(200, 0, 3300, 300);
    Lab_Avviso.SetVisible(false);
    cmd_OK.SetCaption("OK");
    cmd_Annulla.SetCaption("Annulla");
    cmd_Annulla.SetCancel(true);
    chkModificaValori.SetCaption("Consenti modifica dei valori");
    // Their size from the start: a module page keeps them hidden where they were made.
    chkModificaValori.set_geometry_twips(90, 0, 3300, 300);
    cmd_Ripristina.set_geometry_twips(90, 0, 3300, 375);
    cmd_Ripristina.SetCaption("Ripristina impostazioni predefinite");

    const std::string& chiave = Modulo.PaginaOpzioni;
    generale_ = chiave.starts_with("Gen");
    double larghezza = 0, altezza = 0;
    if (generale_) {
        // Step 2.
        TabGen.Move(0, 0);
        TabGen.SetVisible(true);
        const double H = TabGen.Height(), W = TabGen.Width();
        // The buttons in line with "Ripristina", a margin below them and right of them.
        chkModificaValori.Move(90, H + 60, 3300, 300);
        cmd_Ripristina.Move(90, H + 360, 3300, 375);
        cmd_OK.Move(W - 2 * 1215 - 120 - 90, H + 360, 1215, 375);
        cmd_Annulla.Move(W - 1215 - 90, H + 360, 1215, 375);
        altezza = H + 360 + 375 + 180 + 390;
        larghezza = W + 90 + 120;
        int tab = 0;
        if (chiave == "GenCartellaLavoro") tab = 1;
        if (chiave == "GenStampaIntest") tab = 2;
        if (chiave == "GenStatiLimite") tab = 3;
        TabGen.SetTab(tab);
        const bool sl = tab == 3 || tab == 4;
        cmd_Ripristina.SetVisible(sl);
        chkModificaValori.SetVisible(sl);
        Text1.SetText(rt::shown_path(v_.PercorsoLavori));
        for (const ClasseAmbiente& c : kClassi) cmbAggres.AddItem(c.nome);
        if (v_.OpzAmbiente >= 0 && v_.OpzAmbiente <= 2) cmbAggres.SetListIndex(v_.OpzAmbiente);
        if (v_.OpzLegameCls >= 0 && v_.OpzLegameCls <= 2) op_LegameCls[v_.OpzLegameCls].SetValue(true);
        if (v_.OpzLegameAcciaio >= 0 && v_.OpzLegameAcciaio <= 1) op_LegameAcc[v_.OpzLegameAcciaio].SetValue(true);
        if (v_.OpzZonaSismica >= 0 && v_.OpzZonaSismica <= 1) op_StruInZona4[v_.OpzZonaSismica].SetValue(true);
        scrivi_fattori(coefficienti_mostrati());
        Move((platform::Screen::Width() - larghezza) / 2, (platform::Screen::Height() - altezza) / 2, larghezza,
             altezza);
    } else {
        // Step 3: only OK and "Annulla" below a module page.
        chkModificaValori.SetVisible(false);
        cmd_Ripristina.SetVisible(false);
        double H = 0, W = kLarghezzaGenerale;
        auto it = pagine_.find(Modulo.IndiceModulo);
        if (it != pagine_.end()) {
            platform::TabControl& s = it->second->SSTab1();
            s.Move(0, 0);
            s.SetVisible(true);
            H = s.Height();
            W = s.Width();
        }
        cmd_OK.Move(W - 2 * 1215 - 120 - 90, H + 150, 1215, 375);
        cmd_Annulla.Move(W - 1215 - 90, H + 150, 1215, 375);
        Lab_Avviso.Move(200, H + 150, 3300, 300);
        altezza = H + 150 + 375 + 180 + 390;
        larghezza = W + 90 + 120;
        SetWidth(larghezza);
        SetHeight(altezza);
        // ImpostaPaginaModulo: centred, tab 0, the unused tabs hidden, the bar-end pictures.
        Move((platform::Screen::Width() - larghezza) / 2, (platform::Screen::Height() - altezza) / 2, larghezza,
             altezza);
        if (it != pagine_.end()) it->second->imposta();
    }
    // Step 4.
    if (Modulo.ModuloAperto) {
        auto it = pagine_.find(Modulo.IndiceModulo);
        if (it != pagine_.end()) {
            platform::TabControl& s = it->second->SSTab1();
            s.SetTab(chiave == "Peso Proprio" && s.Tabs() > 2 && s.TabVisible(2) ? 2 : 0);
            if (!generale_) Lab_Avviso.SetVisible(s.Tab() == 2);
        }
    }

    cmd_OK.Click = [this] { OK(); };
    cmd_Annulla.Click = [this] { chiudi(true); };
    // Escape closes the dialog as "Annulla" does, whichever control has the focus.
    SetKeyPreview(true);
    KeyDown = [this](int& KeyCode, int Shift) {
        if (KeyCode != platform::vbKeyEscape || Shift != 0) return;
        KeyCode = 0;
        chiudi(true);
    };
    cmd_Ripristina.Click = [this] { RipristinaDati(); };
    QueryUnload = [this](int&, int UnloadMode) {
        // The close box is a cancel.
        if (UnloadMode == platform::vbFormControlMenu && !chiusa_) {
            Modulo.OpzioniAnnullate = true;
            chiusa_ = true;
        }
    };
}

Opzioni::~Opzioni() { pagine_.clear(); }

void Opzioni::riga_fattore(platform::Container& dove, int i, const char* simbolo, const char* descrizione,
                           const char* unita, double y, bool due_righe) {
    const double larghezza = dynamic_cast<platform::Control&>(dove).width_twips();
    const double x_casella = larghezza - 120 - 450 - 60 - 800;
    double x_descrizione = 120;
    if (*simbolo) {
        auto& s = lblSimbolo.add(i, dove);
        s.SetCaption(simbolo);
        s.set_geometry_twips(120, y + 30, 600, kAltezzaCasella - 30);
        x_descrizione = 780;
    }
    auto& d = lblFattori.add(i, dove);
    d.SetCaption(descrizione);
    // Two lines stand centred on the box, one line level with its text.
    if (due_righe)
        d.set_geometry_twips(x_descrizione, y + (kAltezzaCasella - kAltezzaDoppia) / 2, x_casella - 60 - x_descrizione,
                             kAltezzaDoppia);
    else
        d.set_geometry_twips(x_descrizione, y + 30, x_casella - 60 - x_descrizione, kAltezzaCasella - 30);
    auto& t = txtFattori.add(i, dove);
    t.set_geometry_twips(x_casella, y, 800, kAltezzaCasella);
    if (*unita) {
        auto& u = lblUnita.add(i, dove);
        u.SetCaption(unita);
        u.set_geometry_twips(x_casella + 860, y + 30, 450, kAltezzaCasella - 30);
    }
}

void Opzioni::crea_pagina_generale() {
    TabGen.set_geometry_twips(0, 0, kLarghezzaGenerale, kAltezzaGenerale);
    const char* titoli[] = {"Unità Di Misura", "Cartella Lavori", "Opzioni Stampa", "SL- Fattori", "SL- Allungamenti"};
    for (int i = 0; i < 5; ++i) TabGen.SetTabCaption(i, titoli[i]);
    TabGen.Click = [this](int) {
        const bool sl = TabGen.Tab() == 3 || TabGen.Tab() == 4;
        cmd_Ripristina.SetVisible(sl);
        chkModificaValori.SetVisible(sl);
    };

    // Tab 0: the unit system.
    fraUnita.SetCaption("Unità di misura adottate:");
    fraUnita.set_geometry_twips(240, 600, 6900, 1380);
    OpzioneST.SetCaption("Sistema Tecnico");
    OpzioneST.set_geometry_twips(240, 360, 3000, 300);
    lblST.SetCaption("[ kg, t, mm, cm, m ]");
    lblST.set_geometry_twips(3400, 390, 3300, 285);
    OpzioneSI.SetCaption("Sistema Internazionale");
    OpzioneSI.set_geometry_twips(240, 840, 3000, 300);
    lblSI.SetCaption("[ N, daN, kN, mm, cm, m ]");
    lblSI.set_geometry_twips(3400, 870, 3300, 285);
    OpzioneST.Click = [this] { v_.SistemaUniMis = "ST"; };
    OpzioneSI.Click = [this] { v_.SistemaUniMis = "SI"; };

    // Tab 1: the working folder.
    lblDir1.SetCaption("Percorso:");
    lblDir1.set_geometry_twips(240, 540, 3000, 285);
    Dir1.set_geometry_twips(240, 840, 6900, 2400);
    lblText1.SetCaption("Percorso file di dati:");
    lblText1.set_geometry_twips(240, 3360, 3000, 285);
    Text1.set_geometry_twips(240, 3660, 6900, kAltezzaCasella);
    Text1.SetBackColor(kColoreFinestra);
    // The user sees and picks this system's folders; the setting keeps the program's form.
    Dir1.Change = [this] { Text1.SetText(Dir1.Path()); };
    Text1.Change = [this] { v_.PercorsoLavori = rt::program_path(Text1.Text()); };

    // Tab 2: the report header and the print switches.
    lblIntestazione.SetCaption("Professionista:");
    lblIntestazione.set_geometry_twips(240, 600, 3000, 285);
    TXT_Intestazione.set_geometry_twips(240, 900, 6900, kAltezzaCasella);
    lblCantiere.SetCaption("Committente:");
    lblCantiere.set_geometry_twips(240, 1380, 3000, 285);
    TXT_Cantiere.set_geometry_twips(240, 1680, 6900, kAltezzaCasella);
    chkStampaIntest.SetCaption("Stampa intestazioni");
    chkStampaIntest.set_geometry_twips(240, 2160, 3000, 300);
    fraSezioni.SetCaption("Modulo Sezioni");
    fraSezioni.set_geometry_twips(240, 2640, 6900, 1080);
    chkInsertDominio.SetCaption("Inserisci dominio di resistenza");
    chkInsertDominio.set_geometry_twips(240, 300, 5000, 300);
    chkStampaCoordVer.SetCaption("Stampa coordinate dei vertici");
    chkStampaCoordVer.set_geometry_twips(240, 660, 5000, 300);
    TXT_Intestazione.Change = [this] { v_.Intestazione = TXT_Intestazione.Text(); };
    TXT_Cantiere.Change = [this] { v_.Committente = TXT_Cantiere.Text(); };
    chkStampaIntest.Click = [this] { regola_stampa_intest(); };
    chkStampaCoordVer.Click = [this] { v_.StampaCoordVer = chkStampaCoordVer.Value() == platform::vbChecked; };
    chkInsertDominio.Click = [this] { v_.InserisciDominio = chkInsertDominio.Value() == platform::vbChecked; };

    // Tab 3: partial factors, stress limitation, crack widths.
    const double largo = 7160;
    fraFattori.SetCaption("Fattori di sicurezza dei materiali");
    fraFattori.set_geometry_twips(120, 480, largo, 300 + 2 * kRiga + 60);
    riga_fattore(fraFattori, 0, "γc", "coeff. parziale calcestruzzo", "", 300);
    riga_fattore(fraFattori, 1, "γs", "coeff. parziale acciaio", "", 300 + kRiga);
    fraTensioni.SetCaption("SLE - Fattori limitazione tensioni");
    fraTensioni.set_geometry_twips(120, 1680, largo, 300 + 3 * kRiga + 60);
    riga_fattore(fraTensioni, 2, "", "- per comb. rara nel cls:", "", 300);
    riga_fattore(fraTensioni, 3, "", "- per comb. quasi perm. nel cls:", "", 300 + kRiga);
    riga_fattore(fraTensioni, 4, "", "- per comb. rara nell'acciaio:", "", 300 + 2 * kRiga);
    fraFessure.SetCaption("SLE - Limiti ampiezza fessure");
    fraFessure.set_geometry_twips(120, 3240, largo, 300 + 3 * kRiga + 60);
    lblAggres.SetCaption("Condizioni ambientali (arm. poco sens.)");
    lblAggres.set_geometry_twips(120, 330, 3800, 285);
    cmbAggres.SetStyle(platform::vbComboDropdownList);
    cmbAggres.set_geometry_twips(4000, 300, 2600, kAltezzaCasella);
    riga_fattore(fraFessure, 9, "wd, fr", "comb. frequente", "[mm]", 300 + kRiga);
    riga_fattore(fraFessure, 10, "wd, qp", "comb. q. perm.", "[mm]", 300 + 2 * kRiga);
    cmbAggres.Click = [this] { regola_ambiente(); };

    // Tab 4: laws and strains.
    const double stretto = 3500;
    fraLegameCls.SetCaption("Legame costitutivo del cls");
    fraLegameCls.set_geometry_twips(120, 480, stretto, 300 + 3 * kRiga + 60);
    const char* cls[] = {"Parabola - rettangolo", "Triangolo - rettangolo", "Rettangolo (stress block)"};
    for (int i = 0; i < 3; ++i) {
        op_LegameCls[i].SetCaption(cls[i]);
        op_LegameCls[i].set_geometry_twips(120, 300 + i * kRiga, stretto - 240, 300);
        // Only the parabola-rectangle law is available.
        op_LegameCls[i].SetEnabled(i == 0);
    }
    op_LegameCls.on(&platform::OptionButton::Click, [this](int Index) { v_.OpzLegameCls = Index; });
    fraAllCls.SetCaption("Allungamenti specifici cls");
    fraAllCls.set_geometry_twips(120, 2040, stretto, 300 + 2 * kRigaDoppia + 60);
    riga_fattore(fraAllCls, 5, "εc2", "def. limite elasto-plastica", "[%]", 300 + 60, true);
    riga_fattore(fraAllCls, 6, "εcu", "deform. limite ultima", "[%]", 300 + 60 + kRigaDoppia, true);

    const double destra = 3740, largo_acc = 3540;
    fraLegameAcc.SetCaption("Legame costitutivo dell'acciaio");
    fraLegameAcc.set_geometry_twips(destra, 480, largo_acc, 1920 + kRiga + 60);
    const char* acc[] = {"Elastico-perfettamente plastico", "Bilineare finito con incrudimento"};
    for (int i = 0; i < 2; ++i) {
        op_LegameAcc[i].SetCaption(acc[i]);
        op_LegameAcc[i].set_geometry_twips(120, 300 + i * kRiga, largo_acc - 240, 300);
    }
    fraZona.SetCaption("");
    fraZona.set_geometry_twips(240, 1020, largo_acc - 360, 60 + 2 * kRiga + 60);
    const char* zone[] = {"Struttura in zona sismica =4", "Strutt. principale in zona sism. <4"};
    for (int i = 0; i < 2; ++i) {
        op_StruInZona4[i].SetCaption(zone[i]);
        op_StruInZona4[i].set_geometry_twips(60, 60 + i * kRiga, largo_acc - 480, 300);
    }
    riga_fattore(fraLegameAcc, 11, "", "Rapporto di sovraresistenza K", "", 1920, true);
    op_LegameAcc.on(&platform::OptionButton::Click, [this](int Index) { regola_legame_acciaio(Index); });
    op_StruInZona4.on(&platform::OptionButton::Click, [this](int Index) { regola_zona(Index); });
    fraAllAcc.SetCaption("Allungamenti specifici acciaio");
    fraAllAcc.set_geometry_twips(destra, 2940, largo_acc, 300 + 2 * kRigaDoppia + 60);
    riga_fattore(fraAllAcc, 7, "εyd", "deform. limite elastica", "[%]", 300 + 60, true);
    riga_fattore(fraAllAcc, 8, "εud", "deform. limite ultima", "[%]", 300 + 60 + kRigaDoppia, true);

    txtFattori.on(&platform::TextBox::KeyPress, [this](int Index, int& KeyAscii) {
        FiltroNumerico(txtFattori[Index], KeyAscii);
    });
    txtFattori.on(&platform::Control::GotFocus, [this](int Index) { SelezionaTesto(txtFattori[Index]); });
    txtFattori.on(&platform::Control::LostFocus, [this](int Index) { uscita_fattore(Index); });
    chkModificaValori.Click = [this] { regola_modifica_valori(); };
}

void Opzioni::scrivi_fattori(const std::array<double, 12>& valori) {
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}) txtFattori[i].SetText(testo_fattore(i, valori[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 12; ++i) testi_mostrati_[static_cast<std::size_t>(i)] = txtFattori[i].Text();
}

void Opzioni::regola_stampa_intest() {
    v_.StampaIntest = chkStampaIntest.Value() == platform::vbChecked;
    Abilitata(TXT_Cantiere, v_.StampaIntest != 0);
    Abilitata(TXT_Intestazione, v_.StampaIntest != 0);
}

void Opzioni::regola_legame_acciaio(int i) {
    v_.OpzLegameAcciaio = i;
    for (auto& z : op_StruInZona4) z.SetEnabled(i == 1);
    if (i == 0) {
        txtFattori[8].SetText(rt::format_number(1.0, "0.00"));
        txtFattori[8].SetLocked(false);
        txtFattori[11].SetText(rt::format_number(1.0, "0.00"));
        txtFattori[11].SetEnabled(false);
        return;
    }
    txtFattori[8].SetLocked(true);
    txtFattori[11].SetEnabled(true);
    const std::string& grado = Materiali.TipoAcciaio;
    if (grado == "B450C") {
        txtFattori[11].SetText(rt::format_number(1.15, "0.00"));
        if (v_.OpzZonaSismica == 0) txtFattori[8].SetText(rt::format_number(6.75, "0.00"));
    } else if (grado == "B450A") {
        txtFattori[11].SetText(rt::format_number(1.05, "0.00"));
        if (v_.OpzZonaSismica == 0) txtFattori[8].SetText(rt::format_number(2.25, "0.00"));
    }
}

void Opzioni::regola_zona(int i) {
    v_.OpzZonaSismica = i;
    txtFattori[8].SetLocked(true);
    txtFattori[8].SetText(rt::format_number(i == 0 ? 6.75 : 1.0, "0.00"));
}

void Opzioni::regola_modifica_valori() {
    v_.ModificaValori = chkModificaValori.Value() == platform::vbChecked;
    for (auto& t : txtFattori) t.SetLocked(v_.ModificaValori == 0);
}

void Opzioni::regola_ambiente() {
    const int i = cmbAggres.ListIndex();
    if (i < 0 || i > 2) return;
    const ClasseAmbiente& c = kClassi[i];
    v_.Aggressivita = c.nome;
    v_.OpzAmbiente = i;
    v_.WLim1 = c.w1;
    v_.WLim2 = c.w2;
    txtFattori[9].SetText(rt::number_text(c.w1));
    txtFattori[10].SetText(rt::number_text(c.w2));
}

void Opzioni::uscita_fattore(int i) {
    platform::TextBox& t = txtFattori[i];
    if (t.Text().empty()) t.SetText("0");
    if (chkModificaValori.Value() == platform::vbChecked) return;
    const double v = NumeroCasella(t.Text());
    // A value brought to its bound is said here, where it happens, as the module pages' boxes
    // say it: the coefficient by its symbol and caption, the value typed, the bounds, the value
    // taken.
    auto limita = [&](double minimo, double massimo) {
        if (v >= minimo && v <= massimo) return;
        const std::string scritto = t.Text();
        const double limite = v < minimo ? minimo : massimo;
        t.SetText(rt::number_text(limite));
        std::string nome = lblFattori[i].Caption();
        if (lblSimbolo.exists(i)) nome = lblSimbolo[i].Caption() + " " + nome;
        const std::string unita = lblUnita.exists(i) ? " " + lblUnita[i].Caption() : std::string();
        platform::MsgBox(nome + ": valore non ammesso (" + scritto + ").\r\nIl valore deve essere compreso fra " +
                             rt::number_text(minimo) + " e " + rt::number_text(massimo) + unita +
                             ".\r\nViene usato il valore " + rt::number_text(limite) + ".",
                         platform::vbExclamation, Caption());
    };
    if (i == 8) limita(1, 6.75);
    if (i == 11) limita(1.15, 1.35);
}

void Opzioni::stati_iniziali() {
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) txtFattori[i].SetLocked(true);
    if (v_.OpzLegameAcciaio == 0 || v_.OpzLegameAcciaio == 1) {
        const bool bilineare = v_.OpzLegameAcciaio == 1;
        txtFattori[8].SetLocked(bilineare);
        txtFattori[11].SetEnabled(bilineare);
        for (auto& z : op_StruInZona4) z.SetEnabled(bilineare);
    }
    if (v_.ModificaValori == 1)
        for (auto& t : txtFattori) t.SetLocked(false);
}

void Opzioni::ApriConfig() {
    auto spunta = [](platform::CheckBox& c, int v) { c.SetValue(v != 0 ? platform::vbChecked : platform::vbUnchecked); };
    TXT_Intestazione.SetText(v_.Intestazione);
    TXT_Cantiere.SetText(v_.Committente);
    spunta(chkStampaIntest, v_.StampaIntest);
    regola_stampa_intest();
    spunta(chkStampaCoordVer, v_.StampaCoordVer);
    spunta(chkInsertDominio, v_.InserisciDominio);
    spunta(chkModificaValori, v_.ModificaValori);
    if (v_.SistemaUniMis == "ST") OpzioneST.SetValue(true);
    if (v_.SistemaUniMis == "SI") OpzioneSI.SetValue(true);

    auto it = pagine_.find(Modulo.IndiceModulo);
    if (!generale_ && it != pagine_.end()) {
        // The page shows the open project's own options, those its run uses and its save writes
        // (a new project's are the settings' block, taken when it was made), as memory holds them.
        pagina_.opzioni = OpzioniModulo;
        pagina_.TipoCaricoFiniture = Metodo.TipoCaricoFiniture;
        it->second->riempi(Unita.SistemaUniMis);
    }

    const std::string percorso = v_.PercorsoLavori;
    if (crea_cartella(percorso)) {
        Dir1.SetPath(rt::shown_path(percorso));
        Text1.SetText(rt::shown_path(percorso));
    }
    if (generale_) stati_iniziali();
}

void Opzioni::RipristinaDati() {
    // The defaults are computed for the law the restore selects, on a copy of the materials
    // state: nothing changes in memory before OK.
    const StatoMateriali salvato = Materiali;
    Materiali.OpzLegameAcciaio = 0;
    AzzeraCoefficientiSL();
    acciaio_predefinito(Materiali);
    CalcolaMateriali();
    const std::array<double, 12> predefiniti = coefficienti(Materiali);
    Materiali = salvato;
    ripristinati_ = true;
    op_LegameAcc[0].SetValue(true);
    scrivi_fattori(predefiniti);
    for (int i = 0; i < 3; ++i)
        if (v_.Aggressivita == kClassi[i].nome) {
            v_.WLim1 = kClassi[i].w1;
            v_.WLim2 = kClassi[i].w2;
            txtFattori[9].SetText(rt::number_text(kClassi[i].w1));
            txtFattori[10].SetText(rt::number_text(kClassi[i].w2));
        }
}

void Opzioni::GestioneCHK() {
    auto it = pagine_.find(Modulo.IndiceModulo);
    if (it != pagine_.end()) it->second->GestioneCHK();
}

bool Opzioni::OK_generale() {
    if (!crea_cartella(v_.PercorsoLavori)) {
        platform::MsgBox("Impossibile creare la cartella di lavoro:\r\n" + rt::shown_path(v_.PercorsoLavori),
                         platform::vbExclamation,
                         Caption());
        return false;
    }
    Unita.SistemaUniMis = v_.SistemaUniMis;
    Percorsi.PercorsoLavori = v_.PercorsoLavori;
    Relazione.Intestazione = v_.Intestazione;
    Relazione.Committente = v_.Committente;
    Relazione.StampaIntest = v_.StampaIntest;
    Relazione.StampaCoordVer = v_.StampaCoordVer;
    Relazione.InserisciDominio = v_.InserisciDominio;
    Relazione.ModificaValori = v_.ModificaValori;
    StatoMateriali& m = Materiali;
    m.OpzAmbiente = v_.OpzAmbiente;
    m.Aggressivita = v_.Aggressivita;
    m.WLim1 = v_.WLim1;
    m.WLim2 = v_.WLim2;
    m.OpzLegameCls = v_.OpzLegameCls;
    m.OpzLegameAcciaio = v_.OpzLegameAcciaio;
    m.OpzZonaSismica = v_.OpzZonaSismica;
    if (ripristinati_) {
        AzzeraCoefficientiSL();
        acciaio_predefinito(m);
        CalcolaMateriali();
    }
    // Only the boxes the user (or a law's rule) changed are taken back.
    struct Presa {
        int casella;
        double* valore;
        bool* impostato;
        double divisore;
    };
    CoefficientiImpostati& imp = m.Impostati;
    const Presa prese[] = {{0, &m.GammaC, &imp.GammaC, 1},       {1, &m.GammaS, &imp.GammaS, 1},
                           {2, &m.KSigCRara, &imp.KSigCRara, 1}, {3, &m.KSigCQP, &imp.KSigCQP, 1},
                           {4, &m.KSigS2, &imp.KSigS2, 1},       {5, &m.EpsC2, &imp.EpsC2, 100},
                           {6, &m.EpsCu, &imp.EpsCu, 100},       {8, &m.EpsUd, &imp.EpsUd, 100},
                           {11, &m.KAcciaio, &imp.KAcciaio, 1}};
    for (const Presa& p : prese) {
        const std::string& testo = txtFattori[p.casella].Text();
        if (testo == testi_mostrati_[static_cast<std::size_t>(p.casella)]) continue;
        *p.valore = NumeroCasella(testo) / p.divisore;
        *p.impostato = *p.valore != 0;
    }
    SalvaConfig("Gen");
    AttivaUniMis();
    CalcolaMateriali();
    return true;
}

bool Opzioni::OK_modulo() {
    crea_cartella(Percorsi.PercorsoLavori);
    const int modulo = Modulo.IndiceModulo;
    if (modulo < 1) {
        AttivaUniMis();
        CalcolaMateriali();
        return true;
    }
    if (auto it = pagine_.find(modulo); it != pagine_.end()) {
        // OK pressed from the box typed last does not leave it: its bounds are checked here.
        if (const std::string no = it->second->ValoreNonAmmesso(); !no.empty()) {
            platform::MsgBox(no, platform::vbExclamation, Caption());
            return false;
        }
    }
    const StatoOpzioniModulo prima = OpzioniModulo;
    const int tipo_prima = Metodo.TipoCaricoFiniture;
    const std::string progetto_prima = opzioni_del_progetto();
    // The copy was taken when the dialog opened and nothing else runs while it is modal, so its
    // working values are still memory's.
    OpzioniModulo = pagina_.opzioni;
    Metodo.TipoCaricoFiniture = pagina_.TipoCaricoFiniture;
    try {
        Agg_Parametri();
    } catch (const rt::Error&) {
        OpzioniModulo = prima;
        Metodo.TipoCaricoFiniture = tipo_prima;
        platform::MsgBox("Un valore delle opzioni è troppo grande: correggerlo prima di confermare.",
                         platform::vbExclamation, Caption());
        return false;
    }
    // Options that change what the project's save writes are an edit of the project, asked
    // about at every close as a typed box is; an OK that changes nothing is none.
    if (opzioni_del_progetto() != progetto_prima) Modulo.DatiModificati = true;
    SalvaConfig(std::to_string(modulo));
    AttivaUniMis();
    CalcolaMateriali();
    return true;
}

void Opzioni::OK() {
    if (generale_ ? OK_generale() : OK_modulo()) chiudi(false);
}

void Opzioni::chiudi(bool annullata) {
    if (annullata) Modulo.OpzioniAnnullate = true;
    chiusa_ = true;
    platform::Unload(*this);
}

Opzioni& FormOpzioni() {
    auto& d = dialogo();
    if (!d || d->chiusa()) {
        d.reset();
        d = std::make_unique<Opzioni>();
    }
    return *d;
}

bool OpzioniAperte() {
    const auto& d = dialogo();
    return d && !d->chiusa();
}

void MostraOpzioni() {
    Opzioni& f = FormOpzioni();
    f.Show(platform::vbModal);
    if (f.chiusa()) dialogo().reset();
    // Options confirmed are an edit of what the last run was made from ("Rieseguire i calcoli").
    if (!Modulo.OpzioniAnnullate) Modulo.DatiModificati.ContaModifica();
}

void RipristinaDati() {
    if (OpzioniAperte() && FormOpzioni().pagina_generale()) {
        FormOpzioni().RipristinaDati();
        return;
    }
    StatoMateriali& m = Materiali;
    AzzeraCoefficientiSL();
    acciaio_predefinito(m);
    CalcolaMateriali();
    for (const ClasseAmbiente& c : kClassi)
        if (m.Aggressivita == c.nome) {
            m.WLim1 = c.w1;
            m.WLim2 = c.w2;
        }
}

void GestioneCHK() {
    if (OpzioniAperte()) FormOpzioni().GestioneCHK();
}

void AttivaUniMis() {
    if (Modulo.ModuloAperto && Modulo.FormModulo) Modulo.FormModulo->AggiornaUniMis();
}

}  // namespace dunor
