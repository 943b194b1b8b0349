#include "modules/plane_frame/window/telaio.h"

#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/plane_frame/analysis/telaio_file.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kSchede[7] = {"Geometria e Materiali", "Numerazione Pilastri", "Traversi", "Ritti",
                                    "Carichi Verticali",     "Carichi Nodali",       "Carichi Orizzontali"};

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

TelPia::TelPia(platform::MdiForm& principale)
    : FinestraModulo(principale, "TelPia", kModuloTelaio, {LeggiCorpoTelaio, ScriviOpzioniTelaio, LeggiOpzioniTelaio},
                     kMessaggioFileTelaioNonValido) {
    crea_controlli();
    collega_eventi();
    collega_griglie();
    DatiIniziali();
}

void TelPia::crea_controlli() {
    SetCaption("Telaio Piano");
    SSTab1.set_geometry_twips(70, 100, 10700, 6900);
    for (int t = 0; t < 7; ++t) SSTab1.SetTabCaption(t, kSchede[t]);
    crea_caselle();
    crea_pagine();
    NascondiVisteRisultati();
}

void TelPia::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { trappa("16-T.D.C ", [&] { TXT_Dati_Change(i); }); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { trappa("16-T.D.KP ", [&] { TXT_Dati_KeyPress(i, k); }); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { trappa("16-T.D.LF ", [&] { TXT_Dati_LostFocus(i); }); });
    Combo1.Click = [this] { trappa("16-C1.C ", [&] { Combo1_Click(); }); };
    Combo2.Click = [this] { trappa("16-C2.C ", [&] { Combo2_Click(); }); };
    for (platform::CheckBox* c : {&Check_CarVert, &Check_CarNod, &Check_CarOriz}) c->Click = [this] { Check_Click(); };
    SSTab1.Click = [this](int prima) { trappa("16-SST1.C ", [&] { SSTab1_Click(prima); }); };
    SSTab1.MouseMove = [](int, int, float, float) { AttivaMenuFile(); };
}

void TelPia::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiTelaio;
    Modulo.GrigliaPronta = false;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void TelPia::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloTelaio);
    Modulo.GrigliaPronta = true;
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    AttivaCombo();
    OpzioneMetodo();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    Anteprima(-1);
}

void TelPia::DatiIniziali() {
    // Without a defaults block the window opens on empty boxes and no frame.
    dati_ = DatiTelaio{};
}


void TelPia::ScritturaDati(rt::TextFileWriter& f) {
    AcquisisciTutto();
    ScriviCorpoTelaio(f, dati_);
    // Codes never chosen were written 1: the load pages show it.
    for (int p = 3; p < kPagineTelaio; ++p) {
        RiempiGriglia(p, dati_, celle_[static_cast<std::size_t>(p)]);
        mostra_pagina(p);
    }
}



void TelPia::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiTelaio letti = dati_;
    MostraInterruttori({0, Metodo.InsArmatureAuto ? 1 : 0, letti.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    Metodo.ModoCarichi = letti.ModoCarichi;
    Metodo.ModoTensioni = letti.ModoTensioni;
    Metodo.MetodoCalcolo = letti.MetodoCalcolo;
    for (int i = 0; i < kNumCampiTelaio; ++i) TXT_Dati[i].SetText(letti.TestoDati[static_cast<std::size_t>(i)]);
    dati_ = letti;
    LeggiDatiMaschera(dati_);
    Check_CarVert.SetValue(platform::vbChecked);
    Check_CarNod.SetValue(letti.CarichiNodali == 1 ? platform::vbChecked : platform::vbUnchecked);
    Check_CarOriz.SetValue(letti.CarichiOrizzontali == 1 ? platform::vbChecked : platform::vbUnchecked);
    dati_.CarichiVerticali = 1;
    dati_.CarichiNodali = letti.CarichiNodali;
    dati_.CarichiOrizzontali = letti.CarichiOrizzontali;
    AggiornaUniMis();
    const bool telaio = dati_.NumPilastri >= kMinPilastriTelaio && dati_.NumImpalcati >= kMinImpalcatiTelaio &&
                        dati_.LuceTrave.size() == static_cast<std::size_t>(dati_.NumPilastri) + 1;
    if (telaio) {
        for (CellePagina& c : celle_) c.clear();
        for (int p = 0; p < kPagineTelaio; ++p) {
            SettaggioGriglia(p, dati_, Unita.SistemaUniMis == "SI", celle_[static_cast<std::size_t>(p)]);
            RiempiGriglia(p, dati_, celle_[static_cast<std::size_t>(p)]);
        }
        mostra_pagine();
    }
    abilita_pagine(telaio);
    AttivaCombo();
    OpzioneTensioni();
    materiali_al_programma();
    CalcolaMateriali();
    Modulo.FormCaricato = caricato;
    if (caricato) OpzioneMetodo();
    Anteprima(-1);
}

void TelPia::AcquisisciTutto() {
    for (int p = 0; p < kPagineTelaio; ++p) {
        leggi_pagina(p);
        AcquisisciGriglia(p, celle_[static_cast<std::size_t>(p)], dati_);
    }
}

void TelPia::Anteprima(int pagina) {
    pagina_segnata_ = pagina;
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    SegnoAnteprimaTelaio segno;
    if (pagina >= 0 && pagina < kPagineTelaio) {
        segno.pagina = pagina;
        segno.colonna = colonna_corrente_[pagina];
        segno.piano = PianoCorrente;
        segno.elemento = ElementoCorrente;
    }
    ultima_anteprima_ = DisegnaAnteprimaTelaio(*pic, dati_, segno);
    pic->refresh();
}

}  // namespace dunor
