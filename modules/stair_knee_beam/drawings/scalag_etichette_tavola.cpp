#include "modules/stair_knee_beam/drawings/scalag_etichette_tavola.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/text.h"

namespace dunor {

namespace {

bool vicino(double a, double b) { return std::fabs(a - b) <= 1e-6; }

// Where a label stands: its x and its y in the record's two columns.
bool allo_stesso_posto(const rt::Array<double>& xa, const rt::Array<double>& ya, const rt::Array<double>& xb,
                       const rt::Array<double>& yb, int i) {
    return vicino(xa(i), xb(i)) && vicino(ya(i), yb(i));
}

void copia(rt::Array<double>& xa, rt::Array<double>& ya, const rt::Array<double>& xb, const rt::Array<double>& yb,
           int i) {
    xa(i) = xb(i), ya(i) = yb(i);
}

}  // namespace

TelaioArmaturaSG TelaioMisuratoSG(const TelaioArmaturaSG& t, const platform::Font& font, double larghezza_px,
                                  double altezza_px) {
    TelaioArmaturaSG r = t;
    r.LarghezzaPx = larghezza_px, r.AltezzaPx = altezza_px;
    TelaioPicArm6SG(r);
    auto s = std::make_shared<platform::Surface>(std::max(1, static_cast<int>(std::round(larghezza_px))),
                                                 std::max(1, static_cast<int>(std::round(altezza_px))));
    s->set_scale_mode(platform::ScaleMode::Pixels);
    s->set_font(font);
    r.AltezzaTestoPx = s->text_height("Pos.0");
    r.LarghezzaTestoPx = [s](std::string_view testo) { return s->text_width(testo); };
    return r;
}

TelaiEtichetteSG TelaiEtichetteSGDa(const TelaioArmaturaSG& t, const platform::Font& font) {
    return {TelaioMisuratoSG(t, font, t.LarghezzaPx, t.AltezzaPx),
            TelaioMisuratoSG(t, font, kLarghezzaPicArm6SG, kAltezzaPicArm6SG)};
}

void EtichetteTavolaSG(StatoArmature& a, const TelaioArmaturaSG& editor, const TelaioArmaturaSG& riferimento) {
    FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= std::min(a.NumFerri, f.Capacita()); ++i) {
        const std::string k = rt::trim(f.TipoFerro(i).str());
        if (!TipoFerroSG(k) || std::min(f.NumVertici(i), f.VerticiMax()) < VerticiTipoSG(k)) continue;
        // A side-face bar's position label lies along the flight or level, by where it was
        // dropped: both are the builder's.
        const int varianti = k == "dir_par" ? 2 : 1;
        bool pos = false, fi = false;
        for (int v = 0; v < varianti; ++v) {
            const bool rampa = v == 1;
            FerriLongTab e = f, r = f;
            EtichetteFerroSG(e, i, editor, rampa);
            EtichetteFerroSG(r, i, riferimento, rampa);
            if (!pos && allo_stesso_posto(e.XEtichettaPos, e.YEtichettaPos, f.XEtichettaPos, f.YEtichettaPos, i)) {
                copia(f.XEtichettaPos, f.YEtichettaPos, r.XEtichettaPos, r.YEtichettaPos, i);
                pos = true;
            }
            if (!fi && allo_stesso_posto(e.XEtichettaFi, e.YEtichettaFi, f.XEtichettaFi, f.YEtichettaFi, i)) {
                copia(f.XEtichettaFi, f.YEtichettaFi, r.XEtichettaFi, r.YEtichettaFi, i);
                fi = true;
            }
        }
    }
    StaffeTab& s = a.Staffe;
    for (int j = 1; j <= std::min(a.NumStaffe, s.Capacita()); ++j) {
        if (!TipoBloccoSG(rt::trim(s.TipoBlocco(j).str()))) continue;
        // As built, or as a moved side left it.
        bool conta = false, pos = false;
        for (const bool spostato : {false, true}) {
            StaffeTab e = s, r = s;
            EtichetteBloccoSG(e, j, editor, spostato);
            EtichetteBloccoSG(r, j, riferimento, spostato);
            if (!conta &&
                allo_stesso_posto(e.XEtichettaBlocco, e.YEtichettaBlocco, s.XEtichettaBlocco, s.YEtichettaBlocco, j)) {
                copia(s.XEtichettaBlocco, s.YEtichettaBlocco, r.XEtichettaBlocco, r.YEtichettaBlocco, j);
                conta = true;
            }
            if (!pos && allo_stesso_posto(e.XEtichettaPosBlocco, e.YEtichettaPosBlocco, s.XEtichettaPosBlocco,
                                          s.YEtichettaPosBlocco, j)) {
                copia(s.XEtichettaPosBlocco, s.YEtichettaPosBlocco, r.XEtichettaPosBlocco, r.YEtichettaPosBlocco, j);
                pos = true;
            }
        }
    }
}

EtichetteDelFoglioSG::EtichetteDelFoglioSG(StatoArmature& a, const TelaiEtichetteSG* telai)
    : a_(a), attive_(telai != nullptr) {
    if (!attive_) return;
    pos_x_ = a.Ferri.XEtichettaPos, pos_y_ = a.Ferri.YEtichettaPos;
    fi_x_ = a.Ferri.XEtichettaFi, fi_y_ = a.Ferri.YEtichettaFi;
    blocco_x_ = a.Staffe.XEtichettaBlocco, blocco_y_ = a.Staffe.YEtichettaBlocco;
    pos_blocco_x_ = a.Staffe.XEtichettaPosBlocco, pos_blocco_y_ = a.Staffe.YEtichettaPosBlocco;
    try {
        EtichetteTavolaSG(a, telai->Editor, telai->Riferimento);
    } catch (...) {
        ripristina();
        throw;
    }
}

EtichetteDelFoglioSG::~EtichetteDelFoglioSG() {
    if (attive_) ripristina();
}

void EtichetteDelFoglioSG::ripristina() {
    a_.Ferri.XEtichettaPos = std::move(pos_x_), a_.Ferri.YEtichettaPos = std::move(pos_y_);
    a_.Ferri.XEtichettaFi = std::move(fi_x_), a_.Ferri.YEtichettaFi = std::move(fi_y_);
    a_.Staffe.XEtichettaBlocco = std::move(blocco_x_), a_.Staffe.YEtichettaBlocco = std::move(blocco_y_);
    a_.Staffe.XEtichettaPosBlocco = std::move(pos_blocco_x_), a_.Staffe.YEtichettaPosBlocco = std::move(pos_blocco_y_);
}

}  // namespace dunor
