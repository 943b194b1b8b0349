#include "dialogs/sismica/dati_sismici.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/comandi.h"
#include "common/griglia.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/drawing/simboli_griglie.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

using namespace platform;

namespace {

constexpr Color kVerdeChiaro = 0xC0FFC0;
constexpr Color kGrigio = 0xE0E0E0;
constexpr Color kRossoScuro = 128;  // 0x000080: dark red

const char* const kVociStato[4] = {"SLO --> Pvr=81%", "SLD --> Pvr=63%", "SLV --> Pvr=10%", "SLC --> Pvr=5%"};
const char* const kVociStatoLunghe[4] = {"SLO --> Pvr=81% --> Tr=30", "SLD --> Pvr=63% --> Tr=50",
                                         "SLV --> Pvr=10% --> Tr=475", "SLC --> Pvr=5% --> Tr=975"};
const char* const kVociSuolo[5] = {"A", "B", "C", "D", "E"};
const char* const kVociTopografia[4] = {"T1", "T2", "T3", "T4"};
const char* const kRigheDati[4] = {"S.L.", "Cat. Suolo", "Cat. Topogr.", "h/H"};
const char* const kTooltipDati[4] = {"Stato Limite", "Categoria stratigrafica", "Categoria topografica",
                                     "Quota del sito su altezza del rilievo topografico"};
const char* const kTooltipCsi = "Coeff. di smorzamento viscoso convenzionale";
const char* const kTooltipVita = "Vita Nomimale";

std::string tooltip_media(int riga) {
    return "Periodo di ritorno a " + rt::number_text(PeriodiRitorno[riga - 1]) + " anni";
}

// The symbols of the header pictures of Grid4punti and GridMedia.
const char* const kSimboli4punti[4] = {"ID", "LON [°]", "LAT [°]", "d [m]"};
const char* const kSimboliMedia[3] = {"a_g [g/10]", "F_o", "T_c* [s]"};

void griglia_base(Grid& g, double top, double larghezza, double altezza, int righe, int colonne) {
    g.SetTop(top);
    g.SetWidth(larghezza);
    g.SetHeight(altezza);
    g.SetRows(righe);
    g.SetCols(colonne);
    for (int c = 0; c < colonne; ++c) g.SetColAlignment(c, flexAlignCenterCenter);
}

void grassetto(Grid& g, int r, int c, bool rosso = false) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetCellFontBold(true);
    if (rosso) g.SetCellForeColor(kRossoScuro);
}

void piccolo(Grid& g, int r, int c) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetCellFontSize(8);
}

void abilita(Control& c, bool v) { c.SetEnabled(v); }

// A factor box's number; a text too large for a double reads as an infinity (then limited).
double numero_casella(const std::string& testo) {
    try {
        return rt::typed_number(testo);
    } catch (const rt::Error&) {
        return std::numeric_limits<double>::infinity();
    }
}

// The value a factor box holds: the record's own, unrounded, while the box shows it as the
// dialog writes it; otherwise the number typed.
double valore_fattore(const TextBox& t, double registrato) {
    return t.Text() == TestoFattore(registrato) ? registrato : numero_casella(t.Text());
}

// A result written into a factor box only when it differs from the number shown, so that a text
// being typed ("2,") keeps its caret and its characters.
void scrivi_fattore(TextBox& t, const std::string& testo) {
    if (numero_casella(t.Text()) != numero_casella(testo)) t.SetText(testo);
}

}  // namespace

// ---- plain helpers ------------------------------------------------------------------------------

void FiltroTastoNumerico(const std::string& testo, int caret, int& key) {
    if (key == vbKeyBack) return;
    if (key == ',' || key == '.') {
        key = testo.find(',') == std::string::npos ? ',' : 0;
        return;
    }
    if (key == '0') {
        if ((testo.starts_with("0") && caret <= 1) || (testo.starts_with("-0") && caret <= 2))
            key = 0;
        return;
    }
    if (key >= '1' && key <= '9') return;
    key = 0;
}

CellaGriglia CellaSotto(const Grid& g, double x, double y) {
    CellaGriglia cella;
    double bordo = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        if (x >= bordo && x < bordo + g.ColWidth(c)) cella.Colonna = c;
        bordo += g.ColWidth(c);
    }
    bordo = 0;
    for (int r = 0; r < g.Rows(); ++r) {
        if (y >= bordo && y < bordo + g.RowHeight(r)) cella.Riga = r;
        bordo += g.RowHeight(r);
    }
    if (cella.Riga < 0 || cella.Colonna < 0) return {};
    return cella;
}

PuntoCartina ProiezioneCartina(double lon, double lat) {
    return {kXRif + std::cos(lat * std::numbers::pi / 180) * (lon - kLonRif) * kKmGrado,
            kYRif - (lat - kLatRif) * kKmGrado};
}

Image ImmagineReticolo(const std::vector<NodoSismico>& nodi, const Surface& cartina) {
    const Color chiaro = 0xC8C8C8;
    Image immagine(cartina.width_pixels(), cartina.height_pixels(), 0xFFFFFFFFu);
    for (const NodoSismico& n : nodi) {
        const PuntoCartina q = ProiezioneCartina(n.LON, n.LAT);
        const PointD p = cartina.to_pixels(q.x, q.y);
        const double x = std::floor(p.x + 0.5), y = std::floor(p.y + 0.5);
        if (x < 0 || y < 0 || x >= immagine.width() || y >= immagine.height()) continue;
        // 0x00BBGGRR to 0xAARRGGBB: the grey reads alike both ways.
        immagine.set_pixel(static_cast<int>(x), static_cast<int>(y), 0xFF000000u | chiaro);
    }
    return immagine;
}

CoordinateCartina LetturaCartina(double x, double y) {
    CoordinateCartina c;
    c.Lat = kLatRif + ((kYRif - y) / 6376 * 206265) / 3600;
    c.Lon = kLonRif + ((x - kXRif) / 6376 * 206265 / 3600) / std::cos(c.Lat * std::numbers::pi / 180);
    return c;
}

// ---- one user action ----------------------------------------------------------------------------

DatiSismici::Azione::Azione(DatiSismici& d) : d_(d), esterna_(d.profondita_ == 0) {
    if (esterna_) d_.ricerca_chiesta_ = d_.ricalcolo_chiesto_ = false;
    ++d_.profondita_;
}

DatiSismici::Azione::~Azione() noexcept(false) {
    --d_.profondita_;
    if (esterna_ && !std::uncaught_exceptions()) d_.Esegui();
}

// ---- the window ---------------------------------------------------------------------------------

DatiSismici::DatiSismici(ArchivioSismico archivio, std::string tipo_muro, bool muro)
    : Form("DatiSismici"), archivio_(std::move(archivio)), muro_(muro) {
    opzInput = {&opzInput0, &opzInput1, &opzInput2, &opzInput3};
    s_.TipoMuro = std::move(tipo_muro);
    Disponi();
    Collega();
}

void DatiSismici::Disponi() {
    SetCaption("Parametri Sismici");
    Move(0, 0, 12180, 9600);
    set_client_size_twips(12060, 9120);

    const char* modi[4] = {"Ricerca per coordinate", "Ricerca per Comune", "Ricerca per codice ISTAT", "Isole"};
    for (int i = 0; i < 4; ++i) {
        opzInput[i]->SetCaption(modi[i]);
        opzInput[i]->Move(120, 120 + i * 390, 2580, 315);
    }
    lblLON.SetCaption("LON.: [°]");
    lblLON.Move(2820, 165, 960, 255);
    txtLON.Move(3780, 120, 1080, 315);
    lblLAT.SetCaption("LAT.: [°]");
    lblLAT.Move(5040, 165, 960, 255);
    txtLAT.Move(6000, 120, 1080, 315);
    cmbNomeComune.Move(2820, 510, 4260, 315);
    cmbIstatComune.Move(2820, 900, 1500, 315);
    Lb_NomeIstat.Move(4440, 945, 2640, 255);
    cmbIsole.Move(2820, 1290, 4260, 315);
    for (ComboBox* c : {&cmbNomeComune, &cmbIstatComune, &cmbIsole, &cmbDati, &cmbClasseUso, &cmbSpettro})
        c->SetStyle(vbComboDropdownList);

    Grid4punti.SetLeft(120);
    GridMedia.SetLeft(120);
    picPunti.Move(4500, 1830, 3540, 2790);
    picPunti.set_auto_redraw(true);
    picPunti.SetBackColor(0xFFFFFF);
    picCartina.Move(8280, 120, 3660, 4365);
    picCartina.set_auto_redraw(true);
    picCartina.SetBackColor(0xFFFFFF);

    lblSpettro.SetCaption("Tipo di calcolo:");
    lblSpettro.Move(4500, 4800, 1500, 255);
    cmbSpettro.Move(4500, 5100, 3540, 315);
    lblVitaNom.SetCaption("V   [anni]");
    lblVitaNom.Move(4500, 5625, 1020, 255);
    lblVitaNomPedice.SetCaption("N");
    lblVitaNomPedice.SetFontSize(6);
    lblVitaNomPedice.Move(4620, 5745, 150, 195);
    txtVitaNom.Move(5580, 5580, 840, 315);
    lblClasseUso.SetCaption("Classe d'uso:");
    lblClasseUso.Move(4500, 6045, 1140, 255);
    cmbClasseUso.Move(5700, 6000, 840, 315);
    lblZona.SetCaption("Zona Sismica: ");
    lblZona.Move(4500, 6480, 1320, 255);
    lb_ZS.Move(5820, 6480, 480, 255);
    lb_ZS.SetFontBold(true);

    GridDati.SetLeft(120);
    cmbDati.SetVisible(false);
    txtCellaDati.SetVisible(false);
    GridDati.add_cell_editor(cmbDati);
    GridDati.add_cell_editor(txtCellaDati);

    Frame_SEO.SetCaption("Spettro Elastico - Comp. Orizzontale");
    Frame_SEO.Move(8280, 4560, 3660, 1020);
    lblCsi.SetCaption("ξ");
    lblCsi.SetFontSize(11);
    lblCsi.Move(120, 330, 240, 315);
    lblCsiUnita.SetCaption("[%]");
    lblCsiUnita.Move(360, 360, 420, 255);
    txtCsi.Move(780, 300, 720, 315);
    lblQEO.SetCaption("1/η");
    lblQEO.Move(1680, 360, 420, 255);
    txt_q_EO.Move(2100, 300, 720, 315);
    lblEtaEO.SetCaption("η");
    lblEtaEO.Move(120, 690, 240, 255);
    lb_eta_EO.Move(360, 690, 1500, 255);

    Frame_SIO.SetCaption("Spettro Inelastico - Componente Orizzontale");
    Frame_SIO.Move(8280, 5640, 3660, 1440);
    Option1.SetCaption("q");
    Option1.Move(120, 300, 600, 285);
    txt_q_IO.Move(720, 285, 720, 315);
    Option2.SetCaption("q0");
    Option2.Move(1680, 300, 660, 285);
    txt_qo_IO.Move(2340, 285, 720, 315);
    chkRegolarita.SetCaption("Regolarità in altezza");
    chkRegolarita.Move(120, 690, 2640, 285);
    lblEtaIO.SetCaption("1/q");
    lblEtaIO.Move(120, 1050, 420, 255);
    lb_eta_IO.Move(540, 1050, 1500, 255);

    Frame_SPV.SetCaption("Spettro Elastico - Comp. Verticale");
    Frame_SPV.Move(8280, 7140, 3660, 780);
    lblQPV.SetCaption("q");
    lblQPV.Move(120, 345, 240, 255);
    txt_q_PV.Move(360, 300, 720, 315);
    lblEtaPV.SetCaption("1/q");
    lblEtaPV.Move(1320, 345, 420, 255);
    lb_eta_PV.Move(1740, 345, 1500, 255);

    for (TextBox* t : {&txt_q_IO, &txt_q_EO, &txt_q_PV}) t->SetText("1,5");
    for (Label* l : {&lb_eta_EO, &lb_eta_IO, &lb_eta_PV}) l->SetCaption("  0");

    lblTvibr.SetCaption("T  [s]");
    lblTvibr.Move(4500, 6930, 840, 255);
    lblTvibrPedice.SetCaption("1");
    lblTvibrPedice.SetFontSize(6);
    lblTvibrPedice.Move(4620, 7050, 150, 195);
    txtTvibr.Move(5580, 6885, 840, 315);
    lblSpettroVal.SetCaption("S    [g]");
    lblSpettroVal.Move(6600, 6930, 840, 255);
    lb_1spettro.SetFontSize(6);
    lb_1spettro.Move(6720, 7050, 300, 195);
    txtSpettro.Move(7200, 6885, 840, 315);
    txtSpettro.SetLocked(true);

    GridRis.SetLeft(2760);

    cmdOK.SetCaption("OK");
    cmdOK.Move(8880, 8400, 1380, 420);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.Move(10440, 8400, 1380, 420);

    lblCsi.SetToolTipText(kTooltipCsi);
    lblCsiUnita.SetToolTipText(kTooltipCsi);
    txtCsi.SetToolTipText(kTooltipCsi);
    lblVitaNom.SetToolTipText(kTooltipVita);
    txtVitaNom.SetToolTipText(kTooltipVita);
    lblClasseUso.SetToolTipText("Classe d'uso della costruzione");
    txtTvibr.SetToolTipText("Periodo proprio di vibrazione della struttura");
}

void DatiSismici::Collega() {
    CollegaFinestra();
    CollegaSito();
    CollegaCaselleNumeriche();
    CollegaCartina();
    CollegaSpettro();
    CollegaFattori();
    CollegaGrigliaDati();
    CollegaPulsanti();
}

// The window's own events: the first load (its search, when the cells allow) and the focus.
void DatiSismici::CollegaFinestra() {
    Load = [this] {
        caricato_ = false;
        ricerca_abilitata_ = false;
        SettaggioGriglie();
        {
            Azione a(*this);
            CaricaDati();
            caricato_ = true;
            if (CelleComplete()) ChiediRicerca();
        }
        Screen::SetMousePointer(vbDefault);
        ricerca_abilitata_ = true;
    };
    Activate = [this] {
        if (cmbSpettro.usable()) cmbSpettro.SetFocus();
    };
}

// The site: the search mode, the municipality by name or ISTAT code, the island, the coordinates.
void DatiSismici::CollegaSito() {
    for (int i = 0; i < 4; ++i)
        opzInput[i]->Click = [this, i] {
            Azione a(*this);
            opzInput_Click(i);
        };
    cmbNomeComune.Click = [this] {
        Azione a(*this);
        Comune_Click(false);
    };
    cmbIstatComune.Click = [this] {
        Azione a(*this);
        Comune_Click(true);
    };
    cmbIsole.Click = [this] {
        Azione a(*this);
        s_.Sito.PosizioneIsola = cmbIsole.ListIndex();
        if (cmbIsole.ListIndex() >= 0 && Caricato()) ChiediRicerca();
    };
    txtLON.Change = txtLAT.Change = [this] {
        Azione a(*this);
        Coordinate_Change();
    };
    txtLON.LostFocus = txtLAT.LostFocus = [this] {
        if (s_.Ricerca.PuntoNonValido == 1 && s_.Sito.Ricerca != kRicercaIsole) MsgBox(s_.Ricerca.MessaggioErrore);
    };
}

// The number boxes: their text selected on entry, only the keys of a number taken.
void DatiSismici::CollegaCaselleNumeriche() {
    for (TextBox* t : {&txtLAT, &txtLON, &txtCsi, &txtVitaNom, &txtTvibr})
        t->GotFocus = [t] {
            t->SetSelStart(0);
            t->SetSelLength(static_cast<int>(rt::len(t->Text())));
        };
    for (TextBox* t : {&txtLON, &txtLAT, &txtCsi, &txtVitaNom, &txtTvibr, &txtCellaDati})
        t->KeyPress = [t](int& key) { FiltroTastoNumerico(t->Text(), t->SelStart(), key); };
}

// The map's coordinates under the mouse, and the grids' tooltips.
void DatiSismici::CollegaCartina() {
    picCartina.MouseMove = [this](int, int, float x, float y) {
        const CoordinateCartina c = LetturaCartina(x, y);
        const std::string lon = rt::format_number(c.Lon, "0.000"), lat = rt::format_number(c.Lat, "0.000");
        ScriviPannello(7, lon + "; " + lat);
        picCartina.SetToolTipText("LON=" + lon + " LAT=" + lat);
    };
    GridDati.MouseMove = [this](int, int, float x, float y) { TooltipGriglia(GridDati, x, y); };
    GridMedia.MouseMove = [this](int, int, float x, float y) { TooltipGriglia(GridMedia, x, y); };
    GridRis.MouseMove = [this](int, int, float x, float y) { TooltipGriglia(GridRis, x, y); };
}

// The kind of spectrum, the use class, the nominal life, the period and the damping.
void DatiSismici::CollegaSpettro() {
    cmbSpettro.Click = [this] {
        Azione a(*this);
        cmbSpettro_Click();
    };
    cmbClasseUso.Click = [this] {
        Azione a(*this);
        s_.ClasseUso = cmbClasseUso.Text();
        ChiediRicalcolo();
    };
    txtVitaNom.Change = [this] {
        Azione a(*this);
        const VitaNominaleLetta v = LeggiVitaNominale(txtVitaNom.Text());
        s_.VitaNominale = v.VitaNominale;
        if (v.Riscrivi50) txtVitaNom.SetText("50");
        ChiediRicalcolo();
    };
    txtTvibr.Change = [this] {
        Azione a(*this);
        s_.Periodo = rt::typed_number(txtTvibr.Text());
        if (s_.Periodo > 4) {
            s_.Periodo = 4;
            txtTvibr.SetText("4");
        }
        ChiediRicalcolo();
    };
    txtCsi.Change = [this] {
        Azione a(*this);
        s_.Csi = txtCsi.Text();
        ChiediRicalcolo();
    };
}

// The behaviour factors of the three spectra, the regularity and the choice of q or q0.
void DatiSismici::CollegaFattori() {
    // The factor boxes: a value outside its limits is written back at the limit. Each is an input
    // of the recalculation. Of q and q0 the one typed leads (Option1: q, Option2: q0; with
    // neither chosen, the one the user types into) and the other follows it, q = KR · q0.
    const auto limitato = [](TextBox& t, double v, double lo, double hi) {
        const double x = std::clamp(v, lo, hi);
        if (x != v) t.SetText(TestoFattore(x));
        return x;
    };
    txt_q_EO.Change = [this, limitato] {
        Azione a(*this);
        const double v = limitato(txt_q_EO, valore_fattore(txt_q_EO, s_.QElastico), 1, 1e300);
        s_.QElastico = v;
        lb_eta_EO.SetCaption(rt::format_number(1 / v, " = 0.000"));
        ChiediRicalcolo();
    };
    txt_q_IO.Change = [this, limitato] {
        const bool dall_utente = profondita_ == 0;
        Azione a(*this);
        const double q = limitato(txt_q_IO, valore_fattore(txt_q_IO, s_.Q), 1, 6);
        s_.Q = q;
        s_.EtaInelastico = 1 / q;
        lb_eta_IO.SetCaption(rt::format_number(1 / q, " = 0.000"));
        if (Caricato() && (Option1.Value() || (!Option2.Value() && dall_utente))) {
            s_.Q0 = s_.Q / s_.KR;
            txt_qo_IO.SetText(TestoFattore(s_.Q0));
        }
        ChiediRicalcolo();
    };
    txt_qo_IO.Change = [this, limitato] {
        const bool dall_utente = profondita_ == 0;
        Azione a(*this);
        s_.Q0 = limitato(txt_qo_IO, valore_fattore(txt_qo_IO, s_.Q0), 1, 6);
        if (Caricato() && (Option2.Value() || (!Option1.Value() && dall_utente))) {
            s_.Q = std::clamp(s_.KR * s_.Q0, 1.0, 6.0);
            txt_q_IO.SetText(TestoFattore(s_.Q));
        }
        ChiediRicalcolo();
    };
    txt_q_PV.Change = [this, limitato] {
        Azione a(*this);
        double q = valore_fattore(txt_q_PV, s_.QVerticale);
        const std::string codice = s_.StatoLimite.substr(0, 3);
        if (codice == "SLD") q = 1;
        if (codice == "SLV") q = 1.5;
        q = limitato(txt_q_PV, q, 1, 1.5);
        s_.QVerticale = q;
        s_.EtaVerticale = 1 / q;
        lb_eta_PV.SetCaption(rt::format_number(1 / q, " = 0.000"));
        ChiediRicalcolo();
    };
    chkRegolarita.Click = [this] {
        Azione a(*this);
        s_.KR = chkRegolarita.Value() == vbChecked ? 1 : 0.8;
        Regolarita(!Option2.Value());
        ChiediRicalcolo();
    };
    Option1.Click = [this] {
        Azione a(*this);
        s_.KR = chkRegolarita.Value() == vbChecked ? 1 : 0.8;
        Regolarita(true);
        ChiediRicalcolo();
    };
    Option2.Click = [this] {
        Azione a(*this);
        Regolarita(false);
        ChiediRicalcolo();
    };
}

// The data grid and its two cell editors.
void DatiSismici::CollegaGrigliaDati() {
    GridDati.Click = [this] { ApriEditorCella(false); };
    GridDati.DblClick = [this] { ApriEditorCella(true); };
    GridDati.KeyPress = [this](int& key) {
        if (GridDati.Row() == 3) FiltraTastoGriglia(GridDati, txtCellaDati, key, 0);
    };
    GridDati.KeyDown = [this](int& key, int) {
        if (key != vbKeyDelete) return;
        Azione a(*this);
        GridDati.SetText("");
        txtCellaDati.SetText("");
    };
    GridDati.RowColChange = [this] {
        Azione a(*this);
        txtCellaDati.SetText(GridDati.Text());
        txtCellaDati.SetEnabled(true);
        ChiediRicalcolo();
    };
    GridDati.LeaveCell = [this] {
        Azione a(*this);
        cmbDati.SetVisible(false);
        txtCellaDati.SetVisible(false);
        ChiediRicalcolo();
    };
    cmbDati.Click = [this] {
        if (cmbDati.ListIndex() < 0) return;
        Azione a(*this);
        const std::string t = cmbDati.Text();
        const int r = GridDati.Row();
        GridDati.SetTextMatrix(r, 1, t);
        if (r == 0) s_.StatoLimite = t;
        if (r == 1) s_.CatSuolo = t;
        if (r == 2) s_.CatTopografica = t;
        ChiediRicalcolo();
    };
    txtCellaDati.Change = [this] {
        Azione a(*this);
        txtCellaDati_Change();
    };
    txtCellaDati.KeyDown = [this](int& key, int shift) {
        if (key == vbKeyReturn || key == vbKeyDown || key == vbKeyUp || key == vbKeyEscape) {
            NavigaGriglia(GridDati, txtCellaDati, key, shift);
            if (key == vbKeyEscape) txtCellaDati.SetVisible(false);
            key = 0;
        }
    };
    txtCellaDati.LostFocus = [this] { txtCellaDati.SetVisible(false); };
}

// OK and "Annulla".
void DatiSismici::CollegaPulsanti() {
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] {
        chiuso_con_ok_ = false;
        platform::Unload(*this);
    };
}

bool DatiSismici::Caricato() const { return caricato_; }

bool DatiSismici::CelleComplete() const {
    return !s_.StatoLimite.empty() && !s_.CatSuolo.empty() && !s_.CatTopografica.empty();
}

void DatiSismici::ChiediRicalcolo() {
    if (Caricato() && CelleComplete()) ricalcolo_chiesto_ = true;
}

void DatiSismici::Esegui() {
    const bool ricerca = ricerca_chiesta_, ricalcolo = ricalcolo_chiesto_;
    ricerca_chiesta_ = ricalcolo_chiesto_ = false;
    if (!Caricato()) return;
    // What the user sees runs inside an action of its own, so that the writes of the results
    // into the boxes ask for nothing more.
    ++profondita_;
    try {
        if (ricerca) Cerca();
        else if (ricalcolo) Ricalcola();
    } catch (...) {
        --profondita_;
        throw;
    }
    --profondita_;
    ricerca_chiesta_ = ricalcolo_chiesto_ = false;
}

void DatiSismici::Cerca() {
    const SitoSismico& sito = s_.Sito;
    if (!SitoDaCercare(sito)) return;
    ++ricerche_;
    std::vector<std::string> messaggi;
    if (CelleComplete()) {
        messaggi = CalcolaParametriSismici(s_, archivio_);
    } else {
        EsitoRicerca esito = Ricerca4P(archivio_, sito);
        if (!esito.MessaggioErrore.empty()) messaggi.push_back(esito.MessaggioErrore);
        s_.Media = MediaPunti(esito, sito);
        s_.Ricerca = std::move(esito);
        s_.RisultatiValidi = false;
        s_.Testi.Valori = {};
    }
    Mostra(messaggi);
}

void DatiSismici::Ricalcola() {
    // No search for this site yet (the cells were empty when it was chosen): the full one.
    if (!s_.Ricerca.Eseguita) {
        Cerca();
        return;
    }
    Mostra(CalcolaDaValoriSito(s_));
}

void DatiSismici::Mostra(const std::vector<std::string>& messaggi) {
    const RigheGrid4punti p = TestiGrid4punti(s_.Ricerca);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) Grid4punti.SetTextMatrix(r + 1, c + 1, p[r][c]);
    const RigheGridMedia m = TestiGridMedia(s_.Media);
    for (int r = 0; r < kNumPeriodi; ++r)
        for (int c = 0; c < 3; ++c) GridMedia.SetTextMatrix(r + 1, c + 1, m[r][c]);
    MostraRisultati();
    MostraPunti();
    for (const std::string& msg : messaggi) MsgBox(msg);
}

void DatiSismici::MostraRisultati() {
    const TestiDatiSismici& t = s_.Testi;
    if (s_.RisultatiValidi) {
        if (s_.TipoSpettro == kOpereSostegno) eseguiti_.Muro = true;
        if (s_.TipoSpettro == kStabilitaSito) eseguiti_.Pendio = true;
        if (s_.TipoSpettro == kInelasticoOrizz) eseguiti_.Inelastico = true;
        if (s_.TipoSpettro == kVerticale) eseguiti_.Verticale = true;
    }
    for (int c = 0; c < kColonneGridRis; ++c) {
        GridRis.SetTextMatrix(1, c, s_.RisultatiValidi ? t.Valori[c] : std::string());
        if (!t.Simboli[c].empty()) SimboloCella(GridRis, 0, c, t.Simboli[c]);
    }
    txtSpettro.SetText(s_.RisultatiValidi ? t.Spettro : std::string());
    lb_1spettro.SetCaption(s_.TipoSpettro >= kElasticoOrizz ? t.PediceSpettro : std::string());
    lb_ZS.SetCaption(s_.RisultatiValidi ? t.Zona : std::string());
    if (!s_.RisultatiValidi) return;
    if (s_.TipoSpettro == kElasticoOrizz) {
        if (!t.QElastico.empty()) scrivi_fattore(txt_q_EO, t.QElastico);
        lb_eta_EO.SetCaption(t.EtaElastico);
    } else if (s_.TipoSpettro == kInelasticoOrizz) {
        scrivi_fattore(txt_q_IO, t.Q);
        scrivi_fattore(txt_qo_IO, t.Q0);
        lb_eta_IO.SetCaption(t.EtaInelastico);
    } else if (s_.TipoSpettro == kVerticale) {
        scrivi_fattore(txt_q_PV, t.QVerticale);
        lb_eta_PV.SetCaption(t.EtaVerticale);
    }
}

void DatiSismici::SitoAzzerato() {
    // No site: nothing shown or handed over may belong to the previous one.
    s_.Ricerca = {};
    s_.Media = {};
    s_.Limite = {};
    s_.RisultatiValidi = false;
    s_.Testi.Valori = {};
    if (Caricato()) Mostra({});
}

// ---- grids --------------------------------------------------------------------------------------

void DatiSismici::SettaggioGriglie() {
    griglia_base(Grid4punti, 1830, 4245, 1740, 5, 5);
    Grid4punti.SetColWidth(0, 1350);
    for (int c = 1; c < 5; ++c) Grid4punti.SetColWidth(c, 720);
    Grid4punti.SetRowHeight(0, 400);
    for (int r = 1; r < 5; ++r) Grid4punti.SetRowHeight(r, 330);
    Grid4punti.SetTextMatrix(0, 0, "Coordinate Reticolo");
    for (int r = 1; r < 5; ++r) Grid4punti.SetTextMatrix(r, 0, "Punto " + std::to_string(r));
    for (int c = 1; c < 5; ++c) SimboloCella(Grid4punti, 0, c, kSimboli4punti[c - 1]);

    griglia_base(GridMedia, 3780, 4245, 3390, 10, 4);
    GridMedia.SetColWidth(0, 1350);
    for (int c = 1; c < 4; ++c) GridMedia.SetColWidth(c, 960);
    GridMedia.SetRowHeight(0, 400);
    for (int r = 1; r < 10; ++r) GridMedia.SetRowHeight(r, 330);
    GridMedia.SetTextMatrix(0, 0, "Media pesata param. sismici");
    for (int c = 1; c < 4; ++c) SimboloCella(GridMedia, 0, c, kSimboliMedia[c - 1]);
    for (int r = 1; r < 10; ++r) SimboloCella(GridMedia, r, 0, "T_R = " + rt::number_text(PeriodiRitorno[r - 1]));

    for (Grid* g : {&Grid4punti, &GridMedia}) {
        grassetto(*g, 0, 0, true);
        for (int c = 1; c < g->Cols(); ++c) grassetto(*g, 0, c);
        for (int r = 1; r < g->Rows(); ++r) grassetto(*g, r, 0);
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 1; c < g->Cols(); ++c) piccolo(*g, r, c);
    }

    griglia_base(GridDati, 7350, 2500, 1335, 4, 2);
    GridDati.SetFixedRows(0);
    GridDati.SetColWidth(0, 990);
    GridDati.SetColWidth(1, 1510);
    for (int r = 0; r < 4; ++r) {
        GridDati.SetRowHeight(r, 330);
        GridDati.SetTextMatrix(r, 0, kRigheDati[r]);
        piccolo(GridDati, r, 1);
    }

    griglia_base(GridRis, 8190, 5505, 785, 2, kColonneGridRis);
    for (int c = 0; c < kColonneGridRis; ++c) GridRis.SetColWidth(c, 450);
    for (int c : {0, 4, 7}) GridRis.SetColWidth(c, 570);
    for (int c : {9, 10}) GridRis.SetColWidth(c, 540);
    GridRis.SetFixedCols(0);
    GridRis.SetRowHeight(0, 440);
    GridRis.SetRowHeight(1, 330);
    const RigaGridRis simboli = SimboliGridRis(kOpereSostegno);
    for (int c = 0; c < kColonneGridRis; ++c) {
        SimboloCella(GridRis, 0, c, simboli[c]);
        piccolo(GridRis, 1, c);
    }

    for (Grid* g : {&Grid4punti, &GridMedia, &GridDati, &GridRis}) {
        g->SetRow(g->Rows() > 1 ? 1 : 0);
        g->SetCol(1);
    }
    // The grids without fixed rows or columns are shown from their first one.
    GridDati.SetTopRow(0);
    GridRis.SetLeftCol(0);
}

// A header symbol is its small picture; the cell keeps no text under it. The picture is made
// again only when the symbol changes.
void DatiSismici::SimboloCella(Grid& g, int r, int c, const std::string& simbolo) {
    const int riga = g.Row(), colonna = g.Col();
    g.SetRow(r);
    g.SetCol(c);
    g.SetTextMatrix(r, c, "");
    std::string& mostrato = simboli_[{&g, r, c}];
    if (mostrato != simbolo || g.CellPicture().empty()) {
        g.SetCellPicture(ImmagineSimbolo(simbolo, g.ColWidth(c), g.RowHeight(r)));
        mostrato = simbolo;
    }
    g.SetRow(riga);
    g.SetCol(colonna);
}

void DatiSismici::TooltipGriglia(Grid& g, float x, float y) {
    const CellaGriglia c = CellaSotto(g, x, y);
    std::string t;
    if (&g == &GridDati && c.Colonna == 0) t = kTooltipDati[c.Riga];
    if (&g == &GridMedia && c.Colonna == 0 && c.Riga >= 1) t = tooltip_media(c.Riga);
    if (&g == &GridRis && c.Riga == 0) t = TooltipGridRis(s_.TipoSpettro)[c.Colonna];
    g.SetToolTipText(t);
}

// ---- load ---------------------------------------------------------------------------------------

void DatiSismici::CaricaDati() {
    cmbIsole.Clear();
    for (const char* n : kNomiIsole) cmbIsole.AddItem(n);
    cmbNomeComune.Clear();
    cmbIstatComune.Clear();
    // Thousands of municipalities: each list filled in one go.
    std::vector<std::string> nomi, codici;
    nomi.reserve(archivio_.Comuni().size());
    codici.reserve(archivio_.Comuni().size());
    for (const ComuneSismico& c : archivio_.Comuni()) {
        nomi.push_back(c.NOME);
        codici.push_back(c.ISTAT);
    }
    cmbNomeComune.AddItems(std::move(nomi));
    cmbIstatComune.AddItems(std::move(codici));
    cmbSpettro.Clear();
    for (const char* v : kVociSpettro) cmbSpettro.AddItem(v);
    cmbClasseUso.Clear();
    for (const char* v : {"I", "II", "III", "IV"}) cmbClasseUso.AddItem(v);
    cmbClasseUso.SetListIndex(1);

    const ControlliSismici c = RipristinaDatiSismici(ValoriSismici, cmbNomeComune.ListCount(),
                                                     cmbIsole.ListCount(), s_);
    cmbSpettro.SetListIndex(c.TipoSpettro);
    cmbClasseUso.SetListIndex(1);
    cmbIsole.SetListIndex(c.PosizioneIsola);
    cmbNomeComune.SetListIndex(c.PosizioneComune);
    opzInput[c.Ricerca]->SetValue(true);
    cmbIstatComune.SetListIndex(c.PosizioneIstat);
    txtLON.SetText(c.Longitudine);
    txtLAT.SetText(c.Latitudine);
    Coordinate_Change();  // the boxes may already hold these texts
    for (int r = 0; r < 4; ++r) GridDati.SetTextMatrix(r, 1, c.Celle[r]);
    txtVitaNom.SetText(c.VitaNominale);
    if (c.VitaNominale.empty()) s_.VitaNominale = LeggiVitaNominale("").VitaNominale;
    s_.StatoLimite = c.Celle[0];
    s_.CatSuolo = c.Celle[1];
    s_.CatTopografica = c.Celle[2];
    s_.QuotaRelativa = rt::typed_number(c.Celle[3]);
    txtCsi.SetText(c.Csi);
    s_.Csi = c.Csi;
    cmbSpettro.SetListIndex(c.TipoSpettro);
    txt_qo_IO.SetText(c.Q0);
    txt_q_IO.SetText(c.Q);
    // The record follows the boxes even where the restored text equals the one they held.
    txt_qo_IO.Change();
    txt_q_IO.Change();
    chkRegolarita.SetValue(c.Regolarita ? vbChecked : vbUnchecked);
    s_.KR = c.Regolarita ? 1 : 0.8;
    txtTvibr.SetText(c.Periodo);
    s_.Periodo = std::min(rt::typed_number(c.Periodo), 4.0);
    AbilitaSpettro();
}

// ---- site ---------------------------------------------------------------------------------------

void DatiSismici::opzInput_Click(int index) {
    s_.Sito.Ricerca = index;
    for (TextBox* t : {&txtLON, &txtLAT}) {
        t->SetLocked(false);
        t->SetEnabled(true);
        t->SetBackColor(kVerdeChiaro);
    }
    for (ComboBox* l : {&cmbNomeComune, &cmbIstatComune, &cmbIsole}) {
        l->SetEnabled(false);
        l->SetBackColor(kGrigio);
    }
    Lb_NomeIstat.SetVisible(false);
    const auto blocca_coordinate = [this] {
        for (TextBox* t : {&txtLON, &txtLAT}) {
            t->SetLocked(true);
            t->SetEnabled(false);
            t->SetBackColor(kGrigio);
        }
    };
    const auto sblocca = [](ComboBox& l) {
        l.SetEnabled(true);
        l.SetBackColor(vbWindowBackground);
    };
    if (index == 1) {
        sblocca(cmbNomeComune);
        blocca_coordinate();
        ScriviCoordinate(cmbNomeComune.ListIndex(), true);
    } else if (index == 2) {
        sblocca(cmbIstatComune);
        Comune_Click(true);
        blocca_coordinate();
        const int p = cmbIstatComune.ListIndex();
        Lb_NomeIstat.SetVisible(true);
        Lb_NomeIstat.SetCaption(p >= 0 ? archivio_.Comuni()[p].NOME : std::string());
        ScriviCoordinate(p, true);
    } else if (index == 3) {
        sblocca(cmbIsole);
        blocca_coordinate();
    }
    if (!Caricato()) return;
    // The way of input decides what the site is: nothing shown may belong to the previous way.
    if (SitoDaCercare(s_.Sito)) ChiediRicerca();
    else if (s_.Ricerca.Eseguita) SitoAzzerato();
}

void DatiSismici::ScriviCoordinate(int posizione, bool disabilita_ricerca) {
    if (posizione < 0 || posizione >= static_cast<int>(archivio_.Comuni().size())) return;
    const ComuneSismico& c = archivio_.Comuni()[posizione];
    s_.Sito.IsolaComune = c.Isola;
    if (disabilita_ricerca) ricerca_abilitata_ = false;
    txtLON.SetText(rt::format_number(c.LON, "0.000"));
    ricerca_abilitata_ = true;
    txtLAT.SetText(rt::format_number(c.LAT, "0.000"));
    // Both boxes may already show these texts: the site is read from them all the same.
    Coordinate_Change();
}

void DatiSismici::Comune_Click(bool istat) {
    ComboBox& lista = istat ? cmbIstatComune : cmbNomeComune;
    ComboBox& altra = istat ? cmbNomeComune : cmbIstatComune;
    const int p = lista.ListIndex();
    if (p < 0) return;
    ScriviCoordinate(p, true);
    altra.SetListIndex(p);
    if (istat) Lb_NomeIstat.SetCaption(archivio_.Comuni()[p].NOME);
    if (Caricato() && SitoDaCercare(s_.Sito)) ChiediRicerca();
}

void DatiSismici::Coordinate_Change() {
    s_.Sito.Longitudine = LeggiCoordinata(txtLON.Text());
    s_.Sito.Latitudine = LeggiCoordinata(txtLAT.Text());
    if (!Caricato() || !ricerca_abilitata_) return;
    // An island's values do not depend on the coordinates left in the boxes.
    if (s_.Sito.Ricerca == kRicercaIsole) return;
    if (SitoDaCercare(s_.Sito)) ChiediRicerca();
    else if (s_.Ricerca.Eseguita) SitoAzzerato();
}

// ---- kind and factors ---------------------------------------------------------------------------

void DatiSismici::cmbSpettro_Click() {
    s_.TipoSpettro = std::max(cmbSpettro.ListIndex(), 0);
    ChiediRicalcolo();
    AbilitaSpettro();
}

void DatiSismici::AbilitaSpettro() {
    Control* tutti[] = {&Frame_SEO, &Frame_SIO, &Frame_SPV, &txtCsi, &txtTvibr, &txtSpettro,
                        &txt_q_IO, &txt_q_EO, &txt_q_PV, &txt_qo_IO, &chkRegolarita,
                        &lb_eta_EO, &lb_eta_IO, &lb_eta_PV};
    for (Control* c : tutti) abilita(*c, false);
    switch (s_.TipoSpettro) {
        case kElasticoOrizz:
            for (Control* c : std::initializer_list<Control*>{&Frame_SEO, &txtTvibr, &txtSpettro, &txtCsi})
                abilita(*c, true);
            break;
        case kInelasticoOrizz:
            for (Control* c : std::initializer_list<Control*>{&Frame_SIO, &txtTvibr, &txtSpettro, &lb_eta_IO,
                                                              &txt_q_IO, &chkRegolarita, &txt_qo_IO})
                abilita(*c, true);
            break;
        case kVerticale:
            for (Control* c : std::initializer_list<Control*>{&Frame_SPV, &txtTvibr, &txtSpettro, &txt_q_PV,
                                                              &lb_eta_PV})
                abilita(*c, true);
            break;
        default:
            break;
    }
}

void DatiSismici::Regolarita(bool option1) {
    // The record takes the derived factor first, so that the box's own Change keeps it unrounded.
    if (option1) {
        txt_q_IO.SetEnabled(true);
        txt_qo_IO.SetEnabled(false);
        s_.Q0 = s_.Q / s_.KR;
        txt_qo_IO.SetText(TestoFattore(s_.Q0));
    } else {
        txt_qo_IO.SetEnabled(true);
        txt_q_IO.SetEnabled(false);
        s_.Q = s_.KR * s_.Q0;
        txt_q_IO.SetText(TestoFattore(s_.Q));
    }
}

// ---- the data grid ------------------------------------------------------------------------------

void DatiSismici::ApriEditorCella(bool lunghe) {
    const int r = GridDati.Row();
    if (r == 3) {
        int spazio = vbKeySpace;
        FiltraTastoGriglia(GridDati, txtCellaDati, spazio, 0);
        return;
    }
    cmbDati.Clear();
    if (r == 0)
        for (const char* v : lunghe ? kVociStatoLunghe : kVociStato) cmbDati.AddItem(v);
    if (r == 1)
        for (const char* v : kVociSuolo) cmbDati.AddItem(v);
    if (r == 2)
        for (const char* v : kVociTopografia) cmbDati.AddItem(v);
    for (int i = 0; i < cmbDati.ListCount(); ++i)
        if (cmbDati.List(i) == GridDati.Text()) {
            const auto click = std::move(cmbDati.Click);
            cmbDati.SetListIndex(i);
            cmbDati.Click = click;
        }
    cmbDati.set_geometry_twips(GridDati.left_twips() + GridDati.CellLeft(), GridDati.top_twips() + GridDati.CellTop(),
                               GridDati.CellWidth(), cmbDati.Height());
    cmbDati.SetVisible(true);
    if (cmbDati.usable()) cmbDati.SetFocus();
}

void DatiSismici::txtCellaDati_Change() {
    txtCellaDati.SetEnabled(true);
    GridDati.SetText(txtCellaDati.Text());
    if (GridDati.Row() != 3) return;
    double h = rt::typed_number(txtCellaDati.Text());
    if (h < 0) {
        h = 0;
        txtCellaDati.SetText("0");
    } else if (h > 1) {
        h = 1;
        txtCellaDati.SetText("1");
    }
    s_.QuotaRelativa = h;
    ChiediRicalcolo();
}

// ---- pictures -----------------------------------------------------------------------------------

void DatiSismici::MostraPunti() {
    picPunti.cls();
    DisegnaCartina();
    if (!s_.Ricerca.Valida || s_.Ricerca.Isole) return;  // an island's values have no grid points
    const auto& p = s_.Ricerca.DatiPunti;
    double lon_min = p[0].LON, lat_min = p[0].LAT;
    for (const NodoSismico& n : p) {
        lon_min = std::min(lon_min, n.LON);
        lat_min = std::min(lat_min, n.LAT);
    }
    double lon_span = std::abs(p[1].LON - p[0].LON), lat_span = std::abs(p[1].LAT - p[0].LAT);
    for (const NodoSismico& n : p) {
        lon_span = std::max(lon_span, std::abs(n.LON - lon_min));
        lat_span = std::max(lat_span, std::abs(n.LAT - lat_min));
    }
    const double m = 0.01, W = picPunti.Width(), H = picPunti.Height();
    double sw, sh, ox = 0, oy = 0;
    if (W * lon_span < H * lat_span) {
        sw = lon_span + m;
        sh = sw * H / W;
        oy = (sh - (lat_span + m)) / 2;
    } else {
        sh = lat_span + m;
        sw = sh * W / H;
        ox = (sw - (lon_span + m)) / 2;
    }
    picPunti.scale(0, 0, sw, sh);
    const auto x_di = [&](double lon) { return ox + (lon - lon_min) + m / 2; };
    const auto y_di = [&](double lat) { return sh - m / 2 - (lat - lat_min) - oy; };
    picPunti.set_font({"Arial", 8, true});
    picPunti.set_draw_width(1);
    picPunti.set_fore_color(qb_color(0));
    const double h_testo = picPunti.text_height("0");
    for (int k = 0; k < 4; ++k) {
        const double x = x_di(p[k].LON), y = y_di(p[k].LAT);
        picPunti.circle(x, y, 0.001, qb_color(0));
        const NodoSismico& rif = k < 2 ? p[3] : p[0];
        // A label that would pass the right edge ends at its point instead.
        const std::string id = std::to_string(p[k].ID);
        const double w = picPunti.text_width(id);
        picPunti.set_current_x(x + w > sw ? std::max(0.0, x - w) : x);
        picPunti.set_current_y(p[k].LAT > rif.LAT ? y : y - h_testo);
        picPunti.print(id);
    }
    picPunti.circle(x_di(s_.Sito.Longitudine), y_di(s_.Sito.Latitudine), 0.001, qb_color(12));
}

void DatiSismici::DisegnaCartina() {
    picCartina.cls();
    picCartina.scale(0, 0, kLarghezzaCartina, kAltezzaCartina);
    // Italy as the hazard grid covers it: one light dot a node, in the map's own projection, all
    // in one picture.
    if (reticolo_.width() != picCartina.width_pixels() || reticolo_.height() != picCartina.height_pixels())
        reticolo_ = ImmagineReticolo(archivio_.DatiSism(), picCartina);
    picCartina.paint_picture(reticolo_, 0, 0, kLarghezzaCartina, kAltezzaCartina);
    if (!s_.Ricerca.Valida || s_.Sito.Ricerca == kRicercaIsole) return;
    const PuntoCartina q = ProiezioneCartina(s_.Sito.Longitudine, s_.Sito.Latitudine);
    picCartina.set_draw_width(1);
    picCartina.set_fill_style(FillStyle::Solid);
    picCartina.set_fill_color(1);
    picCartina.circle(q.x, q.y, 15, 0);
    picCartina.set_fill_style(FillStyle::Transparent);
}

// ---- buttons ------------------------------------------------------------------------------------

void DatiSismici::cmdOK_Click() {
    ControlliSismici c;
    for (int i = 0; i < 4; ++i)
        if (opzInput[i]->Value()) c.Ricerca = i;
    c.PosizioneComune = cmbNomeComune.ListIndex();
    c.PosizioneIstat = cmbIstatComune.ListIndex();
    c.PosizioneIsola = cmbIsole.ListIndex();
    for (int r = 0; r < 4; ++r) c.Celle[r] = GridDati.TextMatrix(r, 1);
    c.Regolarita = chkRegolarita.Value() == vbChecked ? 1 : 0;
    c.NomeComune = cmbNomeComune.Text();
    if (const int p = cmbNomeComune.ListIndex(); p >= 0 && p < static_cast<int>(archivio_.Comuni().size())) {
        const ComuneSismico& m = archivio_.Comuni()[static_cast<std::size_t>(p)];
        c.IsolaComune = m.Isola;
        // As ScriviCoordinate writes them into the boxes and the site reads them back.
        c.LonComune = LeggiCoordinata(rt::format_number(m.LON, "0.000"));
        c.LatComune = LeggiCoordinata(rt::format_number(m.LAT, "0.000"));
    }
    c.ClasseUso = cmbClasseUso.Text();
    ScambioSismico v = ValoriSismici;
    const std::string errore = ConfermaDatiSismici(s_, c, eseguiti_, muro_, v);
    if (!errore.empty()) {
        MsgBox(errore);
        return;
    }
    ValoriSismici = v;
    chiuso_con_ok_ = true;
    platform::Unload(*this);
}

bool ApriDatiSismici(const std::string& tipo_muro) {
    ArchivioSismico archivio = ArchivioSismico::ApriDaCartella(Percorsi.PercorsoProgramma);
    if (!archivio.aperto()) {
        Screen::SetMousePointer(vbDefault);
        MsgBox(archivio.errore());
        return false;
    }
    DatiSismici dialogo(std::move(archivio), tipo_muro, Modulo.IndiceModulo == kModuloMuro);
    dialogo.Move((Screen::Width() - dialogo.Width()) / 2, (Screen::Height() - dialogo.Height()) / 2);
    dialogo.Show(vbModal);
    return dialogo.ChiusoConOK();
}

}  // namespace dunor
