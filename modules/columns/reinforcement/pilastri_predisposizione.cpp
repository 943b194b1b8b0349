#include "modules/columns/reinforcement/pilastri_predisposizione.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"

namespace dunor {
namespace {

double at(const std::vector<double>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

// What is left of a block of length l after its n − 1 spacings, and n.
int conta(double l, double passo, double& resto) {
    const int n = passo > 0 ? 1 + static_cast<int>(std::floor(l / passo)) : 1;
    resto = passo > 0 ? l - passo * (n - 1) : l;
    return n;
}

void gruppo(const StatoPilastrata& s, const DatiPilastri& d, const TelaioPilastri& t, const OpzioniFerriPilastri& o,
            const MisureTestoPilastri& m, int i) {
    auto& f = Armature.Ferri;
    const int n = LeggiFerroPilastri("dir_sup", o);
    const double x = t.XFacciaDestra + (i % 2 == 1 ? 120 : 200);
    const double y1 = t.Piede[static_cast<std::size_t>(i)];
    const double y2 = y1 + t.Altezza(i) + RisalitaFerriPianoPilastri(t, i, o.AncorDiritto, d.Copriferro);
    f.XVertice(n, 1) = f.XVertice(n, 2) = x;
    f.YVertice(n, 1) = y1;
    f.YVertice(n, 2) = y2;
    f.NumFerriGruppo(n) = s.NumFerriLiv[static_cast<std::size_t>(i)];
    int numero = 0, diametro = 0;
    if (LeggiGruppo(s.StringaFerri[static_cast<std::size_t>(i)], numero, diametro)) f.Diametro(n) = diametro;
    f.LancSin(n) = f.LancDes(n) = 0;
    f.LunghezzaFerro(n) = y2 - y1;
    const double sh = m.ScalaPixel * m.AltezzaPos;
    f.XEtichettaPos(n) = x + 3;
    f.YEtichettaPos(n) = y1 + 1.1 * sh;
    const double lp = f.LunghezzaFerro(n) + std::hypot(f.DeltaXSin(n), f.DeltaYSin(n)) +
                      std::hypot(f.DeltaXDes(n), f.DeltaYDes(n));
    f.DeltaYDes(n) = f.DeltaYSin(n) = o.AncorL;
    f.EstremoSin(n) = 180;
    f.EstremoDes(n) = 0;
    const std::string spazi = f.NumFerriGruppo(n) > 9 ? "        L=" : "    L=";
    f.XEtichettaFi(n) = x - m.L("2f10" + spazi + rt::format_number(lp, "0")) / 2;
    f.YEtichettaFi(n) = (y1 + y2) / 2 + sh / 2;
}

void blocchi(const StatoPilastrata& s, const DatiPilastri& d, const TelaioPilastri& t, const OpzioniFerriPilastri& o,
             const MisureTestoPilastri& m, int i) {
    const auto k = static_cast<std::size_t>(i);
    const double A = s.AltezzaSez[k], B = s.BaseSez[k], c = d.Copriferro;
    const double xL = t.Sinistra[k] + c, xR = xL + (B - 2 * c);
    const double q = at(s.QuotaPiano, i);
    const ZoneStaffePilastro z = ZoneStaffePilastri(q, t.Altezza(i), A, B, s.AltezzaTrave, c, o.StafZonaTrave);
    const double passo = s.PassoStaffe[k];
    const double se = std::floor(0.6 * passo);
    const OffsetStaffe off = OffsetStaffePilastri(z.Fine[0] - z.Inizio[0], z.Fine[1] - z.Inizio[1],
                                                  z.Fine[2] - z.Inizio[2], se, passo, z.Centro);
    static const char* const kTipi[3] = {"sinistra", "centro", "destra"};
    const double lunghezza = 2 * (B - 2 * c) + 2 * (A - 2 * c) + 2 * o.AncStaf;
    const double larghezza_etichetta = m.L("00 f8/00  \"");
    auto& st = Armature.Staffe;
    for (int zona = 0; zona < 3; ++zona) {
        if (zona == 1 && !z.Centro) continue;
        const int j = LeggiFerroPilastri(kTipi[zona], o);
        st.FiBloc(j) = static_cast<int>(std::lround(s.FiStaffe[k]));
        st.BracBloc(j) = s.BracciStaffe;
        st.DistPrimaStaffa(j) = zona == 0 ? 0 : zona == 1 ? off.Centro : off.Superiore;
        const double ya = t.YBasePilastro + z.Inizio[zona], yb = t.YBasePilastro + z.Fine[zona];
        st.XVerticeBlocco(j, 1) = xL, st.YVerticeBlocco(j, 1) = ya;
        st.XVerticeBlocco(j, 2) = xL, st.YVerticeBlocco(j, 2) = yb;
        st.XVerticeBlocco(j, 3) = xR, st.YVerticeBlocco(j, 3) = ya;
        st.XVerticeBlocco(j, 4) = xR, st.YVerticeBlocco(j, 4) = yb;
        st.Lbloc(j) = z.Fine[zona] - z.Inizio[zona];
        st.PasBloc(j) = zona == 1 ? passo : se;
        st.XEtichettaPosBlocco(j) = xL + B;
        st.YEtichettaPosBlocco(j) = ya + m.AltezzaPos + 2;
        st.XEtichettaBlocco(j) = xL - larghezza_etichetta;
        st.YEtichettaBlocco(j) = (ya + yb) / 2 + m.AltezzaPos / 2;
        st.LunghezzaStaffa(j) = lunghezza;
    }
}

}  // namespace

MisureTestoPilastri MisureElevazionePilastri() {
    auto pic = std::make_shared<platform::Surface>(584, 580);
    pic->scale(0, 0, 1000, 1000.0 * 580 / 584);
    pic->set_font_name("Arial");
    pic->set_font_size(kFontElevazionePilastri);
    MisureTestoPilastri m;
    m.ScalaPixel = 1000.0 / 584;
    m.AltezzaPos = pic->text_height("Pos.0");
    m.Larghezza = [pic](std::string_view t) { return pic->text_width(t); };
    return m;
}

ZoneStaffePilastro ZoneStaffePilastri(double q, double H, double A, double B, double trave, double c, bool zona_trave) {
    ZoneStaffePilastro z;
    const double top = q + H;
    const double fine = zona_trave ? top - c : top - c - trave;
    if (2 * (A + B) + trave <= H) {
        z.Inizio[0] = q, z.Fine[0] = q + A + B;
        z.Inizio[1] = q + A + B, z.Fine[1] = top - trave - A - B;
        z.Inizio[2] = z.Fine[1], z.Fine[2] = fine;
        return z;
    }
    z.Centro = false;
    const double meta = q + std::max(0.0, H - trave) / 2;
    z.Inizio[0] = q, z.Fine[0] = meta;
    z.Inizio[1] = z.Fine[1] = meta;
    z.Inizio[2] = meta, z.Fine[2] = std::max(meta, fine);
    return z;
}

OffsetStaffe OffsetStaffePilastri(double LL, double LC, double LU, double se, double s, bool centro) {
    double rL = 0, rU = 0, rC = 0;
    conta(LL, se, rL);
    conta(LU, se, rU);
    OffsetStaffe o;
    if (!centro) {
        o.Superiore = std::clamp(se - rL, 0.0, rU);
        return o;
    }
    const int nC = conta(LC, s, rC);
    const double oC = (LC + rL + rU - s * (nC - 1)) / 2 - rL;
    o.Centro = std::clamp(oC, 0.0, rC);
    o.Superiore = std::clamp(oC, 0.0, rU);
    return o;
}

void PredisposizioneFerriPilastri(const StatoPilastrata& s, const DatiPilastri& d, const TelaioPilastri& t,
                                         const OpzioniFerriPilastri& o, const MisureTestoPilastri& m) {
    auto& a = Armature;
    const int piani = std::min(s.NumPiani, t.NumPiani);
    a.Ferri.Dimensiona(std::max(s.MaxFerri, piani), 6);
    a.Staffe.Dimensiona(std::max(s.MaxStaffe, 3 * piani));
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    for (int i = 1; i <= piani; ++i)
        if (!s.StringaFerri[static_cast<std::size_t>(i)].empty()) gruppo(s, d, t, o, m, i);
    for (int i = 1; i <= piani; ++i) blocchi(s, d, t, o, m, i);
    a.FerroSel = 0;
}

}  // namespace dunor
