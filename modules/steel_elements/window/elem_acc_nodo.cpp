// The joint tab "Disegno Nodo": its controls with their captions, the events that keep the record
// and the enabling rules in step with them, and the joint run (Esegui, "Elabora" of the tab).
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kCaptionDisposizione[kNumEstensioni][kNumDisposizioni] = {
    {"Passante contatto pilastro", "Passante contatto trave ort", "A ridosso del pilastro",
     "A ridosso trave ortogonale", "Prosecuzione esten. destra"},
    {"Passante contatto pilastro", "Passante contatto trave ort", "A ridosso del pilastro",
     "A ridosso trave ortogonale", "Prosecuzione esten. sinistra"},
    {"Passante contatto pilastro", "Passante contatto trave long", "A ridosso del pilastro",
     "A ridosso trave longitudinale", "Prosecuzione esten. poster."},
    {"Passante contatto pilastro", "Passante contatto trave long", "A ridosso del pilastro",
     "A ridosso trave longitudinale", "Prosecuzione esten. anteriore"},
};
constexpr const char* kCaptionEstensione[kNumEstensioni] = {"     Estensione Sinistra", "     Estensione Destra",
                                                            "     Estensione Anteriore", "     Estensione Posteriore"};
constexpr const char* kDistanza = "Distanza in cm tra il lembo superiore e quello più alto tra le estensioni:";
constexpr const char* kSuggerimentoAngolo = "Angolo formato con l'orizzontale. Positivo se orario.";
constexpr platform::Color kGrigioNodo = platform::RGB(224, 224, 224);
// The first label of each extension's captions (four each).
constexpr int kPrimaVoceEstensione = 10;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

// The "Disposizione" option's extension and code, or −1.
int EstensioneOpzione(int opzione, int& codice) {
    for (int e = 0; e < kNumEstensioni; ++e)
        for (int c = 0; c < kNumDisposizioni; ++c)
            if (OpzioneDisposizione(e, c) == opzione) {
                codice = c;
                return e;
            }
    return -1;
}

constexpr int kOpzioniTutte[] = {
    kOpzBullonata, kOpzPilOrienH, kOpzPilOrienI, kOpzSaldata, kOpzLongContSup, kOpzLongContInf, kOpzLongSpez,
    kOpzSinPasPil, kOpzSinRidosPil, kOpzSinRidosOrto, kOpzSinProsec, kOpzDesPasPil, kOpzDesRidosPil,
    kOpzDesRidosOrto, kOpzDesProsec, kOpzOrtoContSup, kOpzOrtoContInf, kOpzOrtoSpez, kOpzAntPasPil,
    kOpzAntRidosPil, kOpzAntRidosLong, kOpzAntProsec, kOpzPostPasPil, kOpzPostRidosPil, kOpzPostRidosLong,
    kOpzPostProsec, kOpzQuinta + kEstSin, kOpzQuinta + kEstDes, kOpzQuinta + kEstAnt, kOpzQuinta + kEstPost,
};

}  // namespace

platform::CheckBox& ElemAcc::ControlloCasella(int casella) {
    platform::CheckBox* c[kNumCaselleNodo] = {&chkPilastro, &chkPilEstSup, &chkPilEstInf, &chkTraveAnt, &chkTraveDs,
                                              &chkTraveLong, &chkTraveOrto, &chkTravePost, &chkTraveSn};
    return *c[casella >= 0 && casella < kNumCaselleNodo ? casella : 0];
}

platform::OptionButton& ElemAcc::ControlloOpzione(int opzione) {
    if (opzione >= kOpzQuinta) {
        platform::OptionButton* q[kNumEstensioni] = {&opzSinPasOrto, &opzDesPasOrto, &opzAntPasLong, &opzPostPasLong};
        const int e = opzione - kOpzQuinta;
        return *q[e >= 0 && e < kNumEstensioni ? e : 0];
    }
    platform::OptionButton* o[kNumOpzioniNodo] = {
        &opzBullonata,   &opzPilOrienH,    &opzPilOrienI,    &opzSaldata,    &opzLongContSup,  &opzLongContInf,
        &opzLongSpez,    &opzSinPasPil,    &opzSinRidosPil,  &opzSinRidosOrto, &opzSinProsec,  &opzDesPasPil,
        &opzDesRidosPil, &opzDesRidosOrto, &opzDesProsec,    &opzOrtoContSup, &opzOrtoContInf, &opzOrtoSpez,
        &opzAntPasPil,   &opzAntRidosPil,  &opzAntRidosLong, &opzAntProsec,  &opzPostPasPil,   &opzPostRidosPil,
        &opzPostRidosLong, &opzPostProsec};
    return *o[opzione >= 0 && opzione < kNumOpzioniNodo ? opzione : 0];
}

platform::TextBox& ElemAcc::TestoDelNodo(int testo) {
    platform::TextBox* t[kNumTestiNodo] = {&txtPilTratto,  &txtAngTraSin, &txtDistTraSin, &txtAngTraDes, &txtDistTraDes,
                                           &txtAngTraAnt,  &txtDistTraAnt, &txtAngTraPost, &txtDistTraPost};
    return *t[testo >= 0 && testo < kNumTestiNodo ? testo : 0];
}

platform::Control& ElemAcc::ControlloDelNodo(int c) {
    switch (c) {
        case cPilastro: return cmbPilastro;
        case cPilEstSup: return chkPilEstSup;
        case cPilEstInf: return chkPilEstInf;
        case cPilOrienH: return opzPilOrienH;
        case cPilOrienI: return opzPilOrienI;
        case cPilTratto: return txtPilTratto;
        case cLongSpez: return opzLongSpez;
        case cLongContSup: return opzLongContSup;
        case cLongContInf: return opzLongContInf;
        case cTraveSn: return chkTraveSn;
        case cTraveDs: return chkTraveDs;
        case cOrtoSpez: return opzOrtoSpez;
        case cOrtoContSup: return opzOrtoContSup;
        case cOrtoContInf: return opzOrtoContInf;
        case cTraveAnt: return chkTraveAnt;
        case cTravePost: return chkTravePost;
        case cFraDes: return fraDes;
        case cFraPost: return fraPost;
        default: break;
    }
    const int e = (c - cPrimoEstensione) / 8, parte = (c - cPrimoEstensione) % 8;
    constexpr int kProfilo[kNumEstensioni] = {kCmbTraveSn, kCmbTraveDs, kCmbTraveAnt, kCmbTravePost};
    constexpr int kAngolo[kNumEstensioni] = {kTxtAngTraSin, kTxtAngTraDes, kTxtAngTraAnt, kTxtAngTraPost};
    if (parte == pProfilo) return ListaProfilo(kProfilo[e]);
    if (parte == pAngolo) return TestoDelNodo(kAngolo[e]);
    if (parte == pDistanza) return TestoDelNodo(kAngolo[e] + 1);
    return ControlloOpzione(OpzioneDisposizione(e, parte - pDisposizione));
}

void ElemAcc::crea_nodo() {
    platform::Container& tab = SSTab1.page(0);
    (void)tab;
    const auto etichetta = [this](int i, platform::Container& in, const char* testo, double l, double t, double w,
                                  double h = 255) {
        auto& e = LB_Nodo.add(i, in);
        e.SetCaption(testo);
        e.set_geometry_twips(l, t, w, h);
    };
    fraPilastro.SetCaption("     Pilastro");
    fraPilastro.set_geometry_twips(200, 450, 3400, 2800);
    chkPilastro.set_geometry_twips(120, 0, 250, 240);
    etichetta(0, fraPilastro, "Profilo:", 150, 400, 800);
    cmbPilastro.set_geometry_twips(1000, 360, 2250, 315);
    chkPilEstSup.SetCaption("Estensione superiore");
    chkPilEstSup.set_geometry_twips(150, 800, 3000, 255);
    chkPilEstInf.SetCaption("Estensione inferiore");
    chkPilEstInf.set_geometry_twips(150, 1100, 3000, 255);
    Frame10.SetCaption("Orientamento");
    Frame10.set_geometry_twips(150, 1450, 3100, 650);
    opzPilOrienI.SetCaption("I");
    opzPilOrienI.set_geometry_twips(200, 280, 800, 255);
    opzPilOrienH.SetCaption("H");
    opzPilOrienH.set_geometry_twips(1400, 280, 800, 255);
    etichetta(1, fraPilastro, "Lunghezza tratto:", 150, 2330, 1500);
    txtPilTratto.set_geometry_twips(1700, 2290, 900, 315);
    txtPilTratto.SetAlignment(platform::vbRightJustify);
    etichetta(2, fraPilastro, "[ cm ]", 2650, 2330, 650);

    Frame7.SetCaption("Tipo di unione");
    Frame7.set_geometry_twips(200, 3400, 3400, 950);
    opzSaldata.SetCaption("Unione saldata");
    opzSaldata.set_geometry_twips(200, 280, 3000, 255);
    opzBullonata.SetCaption("Unione bullonata");
    opzBullonata.set_geometry_twips(200, 580, 3000, 255);
    cmdCalcolo.SetCaption("Elabora");
    cmdCalcolo.set_geometry_twips(200, 4600, 1300, 420);

    struct Travi {
        platform::Frame& fra;
        const char* caption;
        double top;
        platform::CheckBox& chk;
        platform::OptionButton &spez, &sup, &inf;
    };
    for (const Travi& t : {Travi{fraTraLong, "     Trave longitudinale", 450, chkTraveLong, opzLongSpez, opzLongContSup,
                                 opzLongContInf},
                           Travi{fraTraOrto, "     Trave ortogonale", 4200, chkTraveOrto, opzOrtoSpez, opzOrtoContSup,
                                 opzOrtoContInf}}) {
        t.fra.SetCaption(t.caption);
        t.fra.set_geometry_twips(3750, t.top, 10900, 3650);
        t.chk.set_geometry_twips(120, 0, 250, 240);
        t.spez.SetCaption("Spezzata");
        t.spez.set_geometry_twips(300, 300, 1500, 255);
        t.sup.SetCaption("Continua superiore");
        t.sup.set_geometry_twips(1900, 300, 2400, 255);
        t.inf.SetCaption("Continua inferiore");
        t.inf.set_geometry_twips(4400, 300, 2400, 255);
    }
    platform::Frame* fra[kNumEstensioni] = {&fraSin, &fraDes, &fraAnt, &fraPost};
    platform::Frame* disp[kNumEstensioni] = {&Frame8, &Frame9, &Frame15, &Frame11};
    platform::CheckBox* chk[kNumEstensioni] = {&chkTraveSn, &chkTraveDs, &chkTraveAnt, &chkTravePost};
    for (int e = 0; e < kNumEstensioni; ++e) {
        platform::Frame& f = *fra[e];
        f.SetCaption(kCaptionEstensione[e]);
        f.set_geometry_twips(e % 2 == 0 ? 120 : 5520, 650, 5250, 2900);
        chk[e]->set_geometry_twips(120, 0, 250, 240);
        const int v = kPrimaVoceEstensione + 4 * e;
        etichetta(v, f, "Profilo:", 150, 330, 800);
        platform::ComboBox& cmb = static_cast<platform::ComboBox&>(ControlloDelNodo(ControlloEstensione(e, pProfilo)));
        cmb.set_geometry_twips(1000, 290, 2500, 315);
        etichetta(v + 1, f, "Inclinazione:", 150, 700, 1100);
        auto& ang = static_cast<platform::TextBox&>(ControlloDelNodo(ControlloEstensione(e, pAngolo)));
        ang.set_geometry_twips(1300, 660, 800, 315);
        ang.SetAlignment(platform::vbRightJustify);
        ang.SetToolTipText(kSuggerimentoAngolo);
        etichetta(v + 2, f, "[ ° ]", 2150, 700, 600);
        etichetta(v + 3, f, kDistanza, 150, 1040, 3800, 450);
        auto& dist = static_cast<platform::TextBox&>(ControlloDelNodo(ControlloEstensione(e, pDistanza)));
        dist.set_geometry_twips(4100, 1080, 900, 315);
        dist.SetAlignment(platform::vbRightJustify);
        disp[e]->SetCaption("Disposizione");
        disp[e]->set_geometry_twips(150, 1580, 4950, 1230);
        for (int c = 0; c < kNumDisposizioni; ++c) {
            platform::OptionButton& o = ControlloOpzione(OpzioneDisposizione(e, c));
            o.SetCaption(kCaptionDisposizione[e][c]);
            o.set_geometry_twips(c < 3 ? 150 : 2550, 260 + 300 * (c % 3), c < 3 ? 2350 : 2300, 255);
        }
    }
    // The mirror boxes lie over the boxes they stand for.
    for (auto [s, b] : {std::pair<platform::TextBox*, platform::Control*>{&txtcmbDes, &cmbTraveDs},
                        {&txtoldAngDes, &txtAngTraDes}, {&txtoldDistDes, &txtDistTraDes},
                        {&txtcmbPost, &cmbTravePost}, {&txtoldAngPost, &txtAngTraPost},
                        {&txtoldDistPost, &txtDistTraPost}}) {
        s->set_geometry_twips(b->left_twips(), b->top_twips(), b->width_twips(), b->height_twips());
        s->SetLocked(true);
        s->SetVisible(false);
        if (s != &txtcmbDes && s != &txtcmbPost) s->SetAlignment(platform::vbRightJustify);
    }
    for (int k = 0; k < kNumProfiliNodo; ++k) ListaProfilo(k).SetStyle(platform::vbComboDropdownList);
}

void ElemAcc::collega_nodo() {
    for (int k = 0; k < kNumCaselleNodo; ++k)
        ControlloCasella(k).Click = [this, k] { trappa("14-cN.C ", [&] { CasellaNodo_Click(k); }); };
    for (int o : kOpzioniTutte) {
        platform::OptionButton& b = ControlloOpzione(o);
        b.Click = [this, o] { trappa("14-oN.C ", [&] { OpzioneNodo_Click(o); }); };
        b.GotFocus = [this, o] { trappa("14-oN.GF ", [&] { OpzioneNodo_GotFocus(o); }); };
    }
    for (int t = 0; t < kNumTestiNodo; ++t)
        TestoDelNodo(t).Change = [this, t] { trappa("14-tN.C ", [&] { TestoNodo_Change(t); }); };
    for (int e = 0; e < kNumEstensioni; ++e) {
        auto& ang = static_cast<platform::TextBox&>(ControlloDelNodo(ControlloEstensione(e, pAngolo)));
        ang.GotFocus = [this, e] { trappa("14-tA.GF ", [&] { Angolo_GotFocus(e); }); };
        ang.KeyPress = [this, e](int& k) { trappa("14-tA.KP ", [&] { Angolo_KeyPress(e, k); }); };
    }
    cmdCalcolo.Click = [this] { trappa("14-cC.C ", [&] { Esegui(); }); };
    collega_vista_nodo();
}

void ElemAcc::AbilitaFrame() {
    StatoNodo = dunor::AbilitaFrame(dati_, Disposizioni);
    ApplicaNodo();
}

void ElemAcc::ApplicaNodo() {
    const bool prima = applicando_;
    applicando_ = true;
    for (int k = 0; k < kNumCaselleNodo; ++k)
        ControlloCasella(k).SetValue(dati_.Caselle[k] ? platform::vbChecked : platform::vbUnchecked);
    for (int g = 0; g < kNumGruppiOpzioni; ++g) {
        int o = OpzioneScelta(dati_, g);
        if (o < 0) {
            constexpr int kEstensioneGruppo[kNumGruppiOpzioni] = {-1, -1, -1, kEstSin, kEstDes, -1, kEstAnt, kEstPost};
            if (kEstensioneGruppo[g] < 0) continue;
            o = kOpzQuinta + kEstensioneGruppo[g];
        }
        if (!ControlloOpzione(o).Value()) ControlloOpzione(o).SetValue(true);
    }
    for (int c = 0; c < kNumControlliNodo; ++c) {
        platform::Control& x = ControlloDelNodo(c);
        x.SetEnabled(StatoNodo.Abilitato[c]);
        if (CasellaGrigia(c)) x.SetBackColor(StatoNodo.Abilitato[c] ? platform::vbWindowBackground : kGrigioNodo);
    }
    txtcmbDes.SetText(StatoNodo.TxtcmbDes);
    txtoldAngDes.SetText(StatoNodo.TxtoldAngDes);
    txtoldDistDes.SetText(StatoNodo.TxtoldDistDes);
    txtcmbPost.SetText(StatoNodo.TxtcmbPost);
    txtoldAngPost.SetText(StatoNodo.TxtoldAngPost);
    txtoldDistPost.SetText(StatoNodo.TxtoldDistPost);
    for (platform::Control* c : {&txtcmbDes, &txtoldAngDes, &txtoldDistDes}) c->SetVisible(StatoNodo.SpecchioDes);
    for (platform::Control* c : {&txtcmbPost, &txtoldAngPost, &txtoldDistPost}) c->SetVisible(StatoNodo.SpecchioPost);
    // "Bullonatura" follows the union; "Disegno Nodo" and "Saldatura" stay off (the joint comes
    // from the project data).
    SSTab1.SetTabEnabled(3, StatoNodo.Bullonatura);
    applicando_ = prima;
}

void ElemAcc::MostraNodo() {
    const bool prima = applicando_;
    applicando_ = true;
    for (int t = 0; t < kNumTestiNodo; ++t) TestoDelNodo(t).SetText(dati_.TestiNodo[t]);
    applicando_ = prima;
    Disposizioni = DisposizioniDaDati(dati_);
    CaselleProgetto = dati_.Caselle;
    OpzioniProgetto = dati_.Opzioni;
    ScartaNodo();
    AbilitaFrame();
}

void ElemAcc::NodoDellUtente() {
    CaselleProgetto = dati_.Caselle;
    OpzioniProgetto = dati_.Opzioni;
}

void ElemAcc::ScartaNodo() {
    if (!NodoCorrente) return;
    NodoCorrente.reset();
    // The drawing shown belongs to the data before: it goes, with its commands.
    if (Picture1.Visible()) {
        Picture1.cls();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(false);
        SSTab1.SetVisible(true);
        DisattivaZoom();
        AttivaMenuFile();
    }
    for (int b : {5, 31})
        if (platform::ToolbarButton* t = PulsanteBarraStrum(b)) t->SetEnabled(false);
    if (platform::MdiForm* p = Modulo.FinestraPrincipale)
        for (const char* m : {"MNU_Vista_Disegni", "MNU_File_Esporta"}) p->control<platform::Menu>(m).SetEnabled(false);
}

void ElemAcc::CasellaNodo_Click(int casella) {
    if (applicando_) return;
    dati_.Caselle[casella] = ControlloCasella(casella).Value() == platform::vbChecked ? 1 : 0;
    ScartaNodo();
    AbilitaFrame();
    NodoDellUtente();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ElemAcc::OpzioneNodo_Click(int opzione) {
    if (applicando_) return;
    ScartaNodo();
    CliccaOpzioneNodo(dati_, Disposizioni, opzione);
    StatoNodo = dunor::AbilitaFrame(dati_, Disposizioni);
    ApplicaNodo();
    NodoDellUtente();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ElemAcc::OpzioneNodo_GotFocus(int opzione) {
    if (applicando_) return;
    int codice = 0;
    if (const int e = EstensioneOpzione(opzione, codice); e >= 0) {
        Disposizioni[e] = codice;
        return;
    }
    // The beam's, the union's and the orientation's options hand the focus to their check box.
    platform::Control* a = nullptr;
    if (opzione == kOpzLongContSup || opzione == kOpzLongContInf || opzione == kOpzLongSpez) a = &chkTraveLong;
    if (opzione == kOpzOrtoContSup || opzione == kOpzOrtoContInf || opzione == kOpzOrtoSpez || opzione == kOpzSaldata ||
        opzione == kOpzBullonata)
        a = &chkTraveOrto;
    if (opzione == kOpzPilOrienI || opzione == kOpzPilOrienH) a = &chkPilastro;
    if (a && a->usable()) a->SetFocus();
}

void ElemAcc::TestoNodo_Change(int testo) {
    if (applicando_) return;
    dati_.TestiNodo[testo] = TestoDelNodo(testo).Text();
    AggiornaValoriElemAcc(dati_);
    ScartaNodo();
    // The mirror boxes follow the left and front extensions.
    StatoNodo = dunor::AbilitaFrame(dati_, Disposizioni);
    ApplicaNodo();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ElemAcc::Angolo_GotFocus(int e) {
    auto& b = static_cast<platform::TextBox&>(ControlloDelNodo(ControlloEstensione(e, pAngolo)));
    b.SetSelStart(0);
    b.SetSelLength(static_cast<int>(b.Text().size()));
}

void ElemAcc::Angolo_KeyPress(int, int& tasto) {
    if (tasto == 13) {
        if (SSTab1.Tab() != 0) return;
        tasto = 0;
        CampoCorrente = ProssimoCampoNodo(StatoNodo, CampoCorrente);
        if (const int e = EstensioneDelCampo(CampoCorrente); e >= 0) {
            platform::Control& b = ControlloDelNodo(ControlloEstensione(e, pAngolo));
            if (b.usable()) b.SetFocus();
        }
        return;
    }
    tasto = TastoAngoloNodo(tasto);
}

bool ElemAcc::ControllaDatiNodo(const ProfiliNodo& p) {
    const EsitoControlloNodo e = dunor::ControllaDatiNodo(dati_, StatoNodo, p);
    if (e.Valido) return true;
    platform::Control* c = e.Controllo >= 0 ? &ControlloDelNodo(e.Controllo) : nullptr;
    platform::MsgBox(e.Messaggio, platform::vbOKOnly, Caption());
    if (c && c->usable()) c->SetFocus();
    return false;
}

void ElemAcc::Esegui() {
    trappa("14-ESN ", [&] {
        ScartaNodo();
        RicordaCalcolo();
        const TabellaProfiliAcciaio t =
            LeggiProfiliAcciaio(std::filesystem::path(rt::map_path(Percorsi.PercorsoProgramma)) / kFileProfiliAcciaio);
        const ProfiliNodo p = PreparaNodo(dati_, t);
        if (!ControllaDatiNodo(p)) return;
        platform::Screen::SetMousePointer(platform::vbHourglass);
        DatiDisegnoNodo n;
        n.Dati = dati_;
        n.Profili = p;
        for (int e = 0; e < kNumEstensioni; ++e)
            n.DistanzaAbilitata[e] = ControlloUsabile(StatoNodo, ControlloEstensione(e, pDistanza));
        NodoCorrente = n;
        AttivaMenuRisultati();
        platform::Screen::SetMousePointer(platform::vbDefault);
    });
}

VisteFinestra ElemAcc::VisteDisponibili() const {
    VisteFinestra v;
    v.Diagrammi = v.Armatura = false;
    v.Relazione = Risultati.Riuscito && EsitoRelazioneTraliccio.Salvata;
    v.Esecutivi = NodoCorrente.has_value();
    return v;
}

}  // namespace dunor
