#include "modules/steel_buckling/window/acciaio.h"

#include <filesystem>
#include <string>
#include <vector>

#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/impostazioni.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/steel_buckling/analysis/acciaio_file.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr platform::Color kGrigioDisattivo = 14737632;  // &HE0E0E0
constexpr platform::Color kRossoEvidenza = 255;
constexpr const char* kSchede[3] = {"Dati", "Composizione", "Verifica"};
constexpr const char* kVociRisultati[5] = {"Interasse calastrelli:", "Lambda minimo:", "Lambda massimo:",
                                           "Coefficiente Omega:", "Sigma acciaio:"};
// Pictures and their highlights (twips).
constexpr double kLato = 960, kPassoSez = 1900, kPassoSezY = 1250, kPassoTral = 1600;
constexpr double kBordo = 75;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

std::string caso(const char* tag, int i) { return std::string(tag) + std::to_string(i) + " "; }

// A picture button i with its highlight, a red band under it: the picture "<file>NN.png" (blank when missing).
void pulsante_immagine(platform::ControlArray<platform::Label>& forme, platform::ControlArray<platform::PictureBox>& figure,
                       platform::Frame& dove, int i, double x, double y, const std::string& file, const std::string& suggerimento) {
    auto& s = forme.add(i, dove);
    s.set_geometry_twips(x, y + kLato + kBordo, kLato, kBordo);
    s.SetBackColor(kRossoEvidenza);
    s.SetVisible(false);
    auto& p = figure.add(i, dove);
    p.set_geometry_twips(x, y, kLato, kLato);
    platform::Image im;
    if (!im.load_file(rt::map_path(file + rt::format_number(i + 1, "00") + ".png").string())) im = platform::Image(64, 64);
    p.SetPicture(std::move(im));
    p.SetToolTipText(suggerimento);
}

}  // namespace

Acciaio::Acciaio(platform::MdiForm& principale)
    : FinestraModulo(principale, "Acciaio", kModuloAcciaio, {LeggiCorpoAcciaio, ScriviOpzioniAcciaio, nullptr}) {
    crea_controlli();
    collega_eventi();
    collega_vista();
    DatiIniziali();
}

std::string Acciaio::percorso_programma() const { return Percorsi.PercorsoProgramma; }

void Acciaio::crea_controlli() {
    SetCaption("Instabilità Acciaio");
    SSTab1.set_geometry_twips(70, 100, 10300, 6700);
    for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, kSchede[t]);

    // "Dati": the six boxes and the grade.
    const char* unita[kNumCampiAcciaio] = {"[cm]", "[cm]", "[cm]", "[cm²]", "[cm]", "[kg]"};
    for (int i = 0; i < kNumCampiAcciaio; ++i) {
        const double top = 600 + 480 * i;
        auto& v = LB_Voce.add(i, SSTab1.page(0));
        v.SetCaption(VoceCasella(1, i));
        v.set_geometry_twips(200, top + 45, 3400, 255);
        auto& b = TXT_Dati.add(i, SSTab1.page(0));
        b.SetAlignment(platform::vbRightJustify);
        b.set_geometry_twips(3700, top, 1200, 315);
        auto& u = LB_UniMis.add(i, SSTab1.page(0));
        u.SetCaption(unita[i]);
        u.set_geometry_twips(5000, top + 45, 900, 255);
    }
    frmMateriale.SetCaption("Tipo Materiale");
    frmMateriale.set_geometry_twips(6200, 600, 3700, 1550);
    platform::OptionButton* gradi[3] = {&OptionFe360, &OptionFe430, &OptionFe510};
    for (int g = 0; g < 3; ++g) {
        gradi[g]->SetCaption(Grado(g + 1).Didascalia);
        gradi[g]->set_geometry_twips(200, 330 + 380 * g, 3300, 300);
    }

    // "Composizione": twenty pictures, five a row.
    frmComposizione.SetCaption("Composizione Sezione");
    frmComposizione.set_geometry_twips(150, 450, 9950, 5300);
    const std::string cartella = percorso_programma();
    for (int i = 0; i < kNumComposizioni; ++i)
        pulsante_immagine(ShapeSez, PictureSez, frmComposizione, i, 450 + kPassoSez * (i % 5), 350 + kPassoSezY * (i / 5),
                          cartella + "icons/Acciaio_PictureSez_", "Composizione " + std::to_string(i + 1));
    chkProfVari.SetCaption("Sezione composta da profilati diversi");
    chkProfVari.set_geometry_twips(150, 5900, 5000, 300);
    chkProfVari.SetEnabled(false);

    // "Verifica": connection types, profile list, results.
    frmTraliccio.SetCaption("Tipo di Traliccio");
    frmTraliccio.set_geometry_twips(150, 450, 9950, 1450);
    for (int i = 0; i < kNumTipiTraliccio; ++i)
        pulsante_immagine(ShapeTral, PictureTral, frmTraliccio, i, 400 + kPassoTral * i, 330,
                          cartella + "icons/Acciaio_PictureTral_",
                          i == 0 ? "Calastrelli" : "Traliccio tipo " + std::to_string(i + 1));
    LB_Profilati.SetCaption("Profilati:");
    LB_Profilati.set_geometry_twips(150, 2050, 2400, 255);
    ListProfilati.set_geometry_twips(150, 2350, 2400, 4150);
    txtProfil.set_geometry_twips(2700, 2350, 2900, 315);
    txtProfil.SetLocked(true);
    ImageCombo1.set_geometry_twips(2700, 2800, 1600, 315);
    ImageCombo1.SetEnabled(false);
    frmRisultati.SetCaption("Risultati verifica");
    frmRisultati.set_geometry_twips(5750, 2050, 4350, 2500);
    for (int i = 0; i < 5; ++i) {
        const double top = 350 + 420 * i;
        auto& l = LB_Ris.add(i, frmRisultati);
        l.SetCaption(kVociRisultati[i]);
        l.set_geometry_twips(120, top + 45, 1750, 255);
        auto& t = txtRis.add(i, frmRisultati);
        t.SetLocked(true);
        t.SetAlignment(platform::vbRightJustify);
        // Wide enough for the longest result, "1612,00>1600,00" or "NON VERIFICATO".
        t.set_geometry_twips(1900, top, 1650, 315);
        auto& u = LB_UniRis.add(i, frmRisultati);
        u.SetCaption(i == 0 ? "[cm]" : (i == 4 ? "[kg/cm²]" : ""));
        u.set_geometry_twips(3600, top + 45, 720, 255);
    }
    // Two lines: the longest notices (a slenderness beyond the tables) wrap.
    LB_Msg.set_geometry_twips(70, 6900, 10300, 600);

    Picture1.SetVisible(false);
    HScroll1.SetVisible(false);
    VScroll1.SetVisible(false);
    RTBox.SetVisible(false);
}

void Acciaio::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change,
                [this](int i) { trappa(caso("15-T.D.C, case: ", i), [&] { TXT_Dati_Change(i); }); });
    TXT_Dati.on(&platform::TextBox::KeyPress,
                [this](int i, int& k) { trappa(caso("15-T.D.KP, case: ", k), [&] { TXT_Dati_KeyPress(i, k); }); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) {
        TXT_Dati[i].SetSelStart(0);
        TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    });
    PictureSez.on(&platform::PictureBox::Click,
                  [this](int i) { trappa(caso("15-PS.C, case: ", i), [&] { PictureSez_Click(i); }); });
    PictureTral.on(&platform::PictureBox::Click,
                   [this](int i) { trappa(caso("15-PT.C, case: ", i), [&] { PictureTral_Click(i); }); });
    OptionFe360.Click = [this] { Grado_Click(1); };
    OptionFe430.Click = [this] { Grado_Click(2); };
    OptionFe510.Click = [this] { Grado_Click(3); };
    SSTab1.Click = [this](int prima) { trappa("15-SST1.C ", [&] { SSTab1_Click(prima); }); };
    ListProfilati.Click = [this] { trappa("15-LP.C ", [&] { ListProfilati_Click(); }); };
    chkProfVari.Click = [this] { ImageCombo1.SetEnabled(chkProfVari.Enabled() && chkProfVari.Value() == platform::vbChecked); };
    Activate = [this] { CosaFare(); };
    Resize = [this] { Form_Resize(); };
}

void Acciaio::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiAcciaio;
    DisattivaZoom();
    for (int i = 0; i < kNumCampiAcciaio; ++i) TXT_Dati[i].SetText("");
}

void Acciaio::DopoCaricamento() {
    for (const char* sotto : {"\\Doc", "\\Img"}) {
        std::error_code ec;
        std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori + sotto), ec);
    }
    const std::string cartella = Percorsi.PercorsoScelto.empty() ? Percorsi.PercorsoLavori : Percorsi.PercorsoScelto;
    SetCaption(Modulo.TitoloModulo[kModuloAcciaio] + " (" + rt::shown_path(NelPercorso(cartella, Percorsi.NomeFile)) + ")");
    // The code is rebuilt from the composition once more: a loaded project has no battens or
    // lacing bit until a connection type is clicked.
    tipo_scelto_ = false;
    ImpostaComposizione();
    ImageCombo1.Clear();
    const char* voci[3] = {"primo", "secondo", "terzo"};
    for (int i = 0; i < 3; ++i) ImageCombo1.add_item("", voci[i], 0);
    AggiornaUniMis();
    SvuotaRisultati();
}

void Acciaio::DatiIniziali() {
    dati_ = DatiAcciaio{};
    tipo_scelto_ = false;
    elementi_ = {};
    risultati_.reset();
}

void Acciaio::ScritturaDati(rt::TextFileWriter& f) {
    for (int i = 0; i < kNumCampiAcciaio; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoAcciaio(f, dati_);
}

void Acciaio::LeggiConfigModulo(rt::TextFileReader& f) {
    LeggiOpzioniAcciaio(f, OpzioniModulo);
    OpzioniModulo.AltQuote = 6;
}

void Acciaio::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiAcciaio letti = dati_;
    for (int i = 0; i < kNumCampiAcciaio; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    dati_ = letti;
    PictureSez_Click(letti.Composizione - 1);
    PictureTral_Click(letti.TipoTraliccio - 1);
    platform::OptionButton* gradi[3] = {&OptionFe360, &OptionFe430, &OptionFe510};
    gradi[letti.Materiale >= 1 && letti.Materiale <= 3 ? letti.Materiale - 1 : 0]->SetValue(true);
    Modulo.FormCaricato = caricato;
}

int Acciaio::CodiceCollegamento() const {
    const double tp = CasellaInUso(dati_.Composizione, dati_.TipoTraliccio, kCampoImbottitura)
                          ? ValoreCasella(dati_.TestoDati[kCampoImbottitura])
                          : 0;
    return dunor::CodiceCollegamento(dati_.Composizione, tp, dati_.TipoTraliccio, tipo_scelto_);
}

void Acciaio::evidenzia(platform::ControlArray<platform::Label>& forme, int n, int scelta) {
    for (int i = 0; i < n; ++i) forme[i].SetVisible(i == scelta);
}

void Acciaio::PictureSez_Click(int Index) {
    if (Index < 0 || Index >= kNumComposizioni) return;
    evidenzia(ShapeSez, kNumComposizioni, Index);
    dati_.Composizione = Index + 1;
    chkProfVari.SetEnabled(dati_.Composizione == 18);
    if (dati_.Composizione != 18) chkProfVari.SetValue(platform::vbUnchecked);
    tipo_scelto_ = false;
    ImpostaComposizione();
    if (Modulo.FinestraPrincipale)
        if (auto* pic = dynamic_cast<platform::PictureBox*>(Modulo.FinestraPrincipale->find("Picture3")))
            pic->SetPicture(PictureSez[Index].Picture());
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Acciaio::ImpostaComposizione() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    for (int i = 0; i < kNumCampiAcciaio; ++i) {
        const std::string t = ValoreCasella(dati_.TestoDati[i]) == 0 ? std::string() : dati_.TestoDati[i];
        TXT_Dati[i].SetText(t);
        dati_.TestoDati[i] = t;
    }
    Modulo.FormCaricato = caricato;
    const bool tralicci = TralicciAttivi(dati_.Composizione);
    frmTraliccio.SetEnabled(tralicci);
    for (int i = 0; i < kNumTipiTraliccio; ++i) PictureTral[i].SetEnabled(tralicci);
    AbilitaBoxDati();
    SvuotaRisultati();
    if (tralicci && Modulo.FormCaricato) SSTab1.SetTab(2);
}

void Acciaio::AbilitaBoxDati() {
    for (int i = 0; i < kNumCampiAcciaio; ++i) {
        const bool uso = CasellaInUso(dati_.Composizione, dati_.TipoTraliccio, i);
        TXT_Dati[i].SetEnabled(uso);
        LB_Voce[i].SetEnabled(uso);
        TXT_Dati[i].SetBackColor(uso ? platform::Color(platform::vbWindowBackground) : kGrigioDisattivo);
    }
    LB_Voce[kCampoImbottitura].SetCaption(VoceCasella(dati_.Composizione, kCampoImbottitura));
    // A single profile has no connections: its spacing box neither applies nor shows a value.
    if (txtRis.exists(0)) {
        const bool interasse = InterasseInUso(dati_.Composizione);
        txtRis[0].SetEnabled(interasse);
        LB_Ris[0].SetEnabled(interasse);
        LB_UniRis[0].SetEnabled(interasse);
        txtRis[0].SetBackColor(interasse ? platform::Color(platform::vbWindowBackground) : kGrigioDisattivo);
    }
    LB_Msg.SetCaption(MessaggioComposizione(dati_.Composizione));
}

void Acciaio::PictureTral_Click(int Index) {
    if (Index < 0 || Index >= kNumTipiTraliccio) return;
    evidenzia(ShapeTral, kNumTipiTraliccio, Index);
    dati_.TipoTraliccio = Index + 1;
    tipo_scelto_ = true;
    if (dati_.Composizione == 9) {
        LB_Msg.SetCaption(MessaggiTral(CodiceCollegamento()));
    } else {
        AbilitaBoxDati();
        if (TralicciAttivi(dati_.Composizione)) LB_Msg.SetCaption(MessaggiTral(CodiceCollegamento()));
    }
    SvuotaRisultati();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Acciaio::Grado_Click(int materiale) {
    dati_.Materiale = materiale;
    SvuotaRisultati();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Acciaio::TXT_Dati_Change(int i) {
    dati_.TestoDati[i] = TXT_Dati[i].Text();
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    SvuotaRisultati();
}

void Acciaio::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        if (SSTab1.Tab() != 0) return;
        for (int passo = 1; passo <= kNumCampiAcciaio; ++passo) {
            const int j = (i + passo) % kNumCampiAcciaio;
            if (TXT_Dati[j].usable()) {
                TXT_Dati[j].SetFocus();
                return;
            }
        }
        return;
    }
    k = TastoCasellaAcciaio(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
}

void Acciaio::SSTab1_Click(int) {
    if (SSTab1.Tab() == 2) ImmissioneCompleta();
}

std::string Acciaio::riga_messaggio() {
    const std::string tral = tipo_scelto_ ? MessaggiTral(CodiceCollegamento()) : std::string();
    return tral.empty() ? MessaggioComposizione(dati_.Composizione) : tral;
}

std::string Acciaio::MessaggioCasella(const EsitoCaselle& e) const {
    std::string voce = rt::trim(VoceCasella(dati_.Composizione, e.Casella));
    if (!voce.ends_with(':')) voce += ':';
    return voce + " " + e.Messaggio;
}

void Acciaio::ImmissioneCompleta() {
    // A box the check cannot take is said at once; the list stays as it was. Box 0 at 0 is a
    // section in contact, not a box left empty.
    if (const EsitoCaselle e = ControllaCaselle(dati_); e.Casella >= 0) {
        rifiuto_ = MessaggioCasella(e);
        LB_Msg.SetCaption(rifiuto_);
        return;
    }
    // The box was put right: the line of the connection or the composition again.
    if (!rifiuto_.empty() && LB_Msg.Caption() == rifiuto_) LB_Msg.SetCaption(riga_messaggio());
    rifiuto_.clear();
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(std::filesystem::path(rt::map_path(percorso_programma())) / kFileProfiliAcciaio);
    if (!t.Errore.empty()) {
        ListProfilati.Clear();
        LB_Msg.SetCaption(t.Errore);
        return;
    }
    const Composizione c = DatiComposizione(dati_.Composizione);
    const std::vector<std::string> elenco = ElencoProfili(t, c.Famiglia1, c.Famiglia2);
    std::vector<std::string> mostrato;
    for (int i = 0; i < ListProfilati.ListCount(); ++i) mostrato.push_back(ListProfilati.List(i));
    // The same list keeps the profile chosen in it: an edit of the boxes does not undo the
    // choice, and the check of that profile is made again for the data as they stand now.
    if (elenco == mostrato && ListProfilati.ListIndex() >= 0) {
        if (!risultati_) ListProfilati_Click();
        return;
    }
    ListProfilati.Clear();
    for (const std::string& nome : elenco) ListProfilati.AddItem(nome);
}

void Acciaio::ListProfilati_Click() {
    if (chkProfVari.Enabled() && chkProfVari.Value() == platform::vbChecked) return;
    const int scelto = ListProfilati.ListIndex();
    if (scelto < 0) return;
    const std::string nome = ListProfilati.List(scelto);
    const Composizione c = DatiComposizione(dati_.Composizione);
    SvuotaRisultati();
    txtProfil.SetText(std::to_string(c.NumElementi) + " " + (dati_.Composizione <= 4 ? "Profilato" : "Profilati") + " " +
                      rt::trim(nome));
    elementi_ = {};
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(std::filesystem::path(rt::map_path(percorso_programma())) / kFileProfiliAcciaio);
    const RecordProfiloAcciaio* r = t.Errore.empty() ? CercaProfilo(t, nome) : nullptr;
    if (!r) {
        LB_Msg.SetCaption(t.Errore.empty() ? kSenzaRaggioMinimo : t.Errore);
        return;
    }
    // A name of another family (a list left from another composition) is no profile of this one.
    if (r->Nome.empty() || (r->Nome[0] != c.Famiglia1 && r->Nome[0] != c.Famiglia2)) {
        LB_Msg.SetCaption("Profilato non adatto alla composizione scelta.");
        return;
    }
    for (int i = 0; i < c.NumElementi; ++i) elementi_[i] = ElementoDaRecord(*r);
    IngressoVerifica in;
    in.Dati = dati_;
    in.CodiceCollegamento = CodiceCollegamento();
    in.Elementi = elementi_;
    risultati_ = TrovaLambda(in, rt::map_path(percorso_programma()));
    mostra_risultati();
}

void Acciaio::mostra_risultati() {
    if (!risultati_) return;
    for (int i = 0; i < 5; ++i) txtRis[i].SetText(risultati_->Testi[i]);
    verdetto_ = risultati_->Messaggio;
    LB_Msg.SetCaption(verdetto_);
    if (!risultati_->Eseguita) risultati_.reset();
}

void Acciaio::SvuotaRisultati() {
    // The verdict goes with the results it was given for.
    if (!verdetto_.empty() && LB_Msg.Caption() == verdetto_) LB_Msg.SetCaption(riga_messaggio());
    verdetto_.clear();
    risultati_.reset();
    txtProfil.SetText("");
    for (int i = 0; i < 5; ++i)
        if (txtRis.exists(i)) txtRis[i].SetText("");
}

bool Acciaio::ControllaCampiVuoti() {
    for (int i = 0; i < kNumCampiAcciaio; ++i)
        if (TXT_Dati[i].Enabled() && rt::trim(TXT_Dati[i].Text()).empty()) {
            if (TXT_Dati[i].usable()) TXT_Dati[i].SetFocus();
            return false;
        }
    return true;
}

void Acciaio::Esegui() {
    trappa("15-Es ", [&] {
        InizioCalcolo();
        if (!ControllaCampiVuoti()) {
            platform::MsgBox(kCampoVuotoAcciaio, platform::vbExclamation, Caption());
            return;
        }
        for (int i = 0; i < kNumCampiAcciaio; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
        if (const EsitoCaselle e = ControllaCaselle(dati_); e.Casella >= 0) {
            if (TXT_Dati[e.Casella].usable()) TXT_Dati[e.Casella].SetFocus();
            platform::MsgBox(MessaggioCasella(e), platform::vbExclamation, Caption());
            return;
        }
        platform::Screen::SetMousePointer(platform::vbHourglass);
        // The program's settings as they stand now, and the project's own module options.
        ImpostazioniDelCalcolo();
        AttivaMenuRisultati();
        platform::Screen::SetMousePointer(platform::vbDefault);
    });
}

void Acciaio::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    LB_UniMis[kCampoCarico].SetCaption(si ? "[daN]" : "[kg]");
    LB_UniRis[4].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
}

void Acciaio::Anteprima() {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    pic->cls();
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    if (spunta && spunta->Value() == platform::vbChecked) pic->scale(-320, -320, 320, 320);
}

}  // namespace dunor
