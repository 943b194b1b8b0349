#include "modules/stair_slab/reinforcement/viste_armatura_scala.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "common/stato_vista.h"
#include "platform/ui/picture_box.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

void Carattere(platform::Surface& s, double size, bool bold, const char* nome = nullptr) {
    platform::Font f = s.font();
    f.size = size;
    f.bold = bold;
    if (nome) f.name = nome;
    s.set_font(f);
}

// A text centred on x with its top at the y-up ordinate y.
void Centrato(platform::Surface& s, double x, double y, const std::string& t) {
    ScriviVista(s, x - s.text_width(t) / 2, -y, t, platform::qb_color(0));
}

std::string Misura(double v) { return rt::format_number(v, std::abs(v - std::round(v)) < 1e-9 ? "0" : "0.0"); }

}  // namespace

QuoteScalaArm QuotePianerottoli(const VistaArmScala& v, double D) {
    QuoteScalaArm q;
    q.yTL = D > 0 ? v.YOrigine - D : v.YOrigine;
    q.yTR = q.yTL + D;
    return q;
}

std::vector<std::array<double, 2>> ContornoScalaArm(const DatiScala& d, const ProgettoScala& p, const VistaArmScala& v) {
    std::vector<std::array<double, 2>> c;
    const double xA = v.XAppoggioSxArm, xB = xA + d.LuceComplessiva, H = d.AltezzaSolaio, D = d.DislivelloPianerottoli;
    const double Bs = d.BaseTraveAppoggioSx, Bd = d.BaseTraveAppoggioDx, Hs = d.AltezzaTraveAppoggioSx,
                 Hd = d.AltezzaTraveAppoggioDx;
    const double Lss = d.LuceSbalzoSx, Lsd = d.LuceSbalzoDx, Lps = d.LucePianerottoloSx, Lpd = d.LucePianerottoloDx;
    const double ta = std::tan(p.AngoloRampa), k = H * std::tan(p.AngoloRampa / 2);
    const QuoteScalaArm q = QuotePianerottoli(v, D);
    const double yTL = q.yTL, yTR = q.yTR;
    auto p_ = [&](double x, double y) { c.push_back({x, y}); };
    if (Lss > 0) {
        p_(xA - Bs / 2, yTL), p_(xA - Lss, yTL), p_(xA - Lss, yTL - H), p_(xA - Bs / 2, yTL - H);
        p_(xA - Bs / 2, yTL - Hs);
    } else {
        p_(xA - Bs / 2, yTL), p_(xA - Bs / 2, yTL - Hs);
    }
    p_(xA + Bs / 2, yTL - Hs);
    const double KRx = xB - Lpd + k, KRy = yTR - H;
    if (Lps - Bs / 2 + k > 0) {
        p_(xA + Bs / 2, yTL - H), p_(xA + Lps + k, yTL - H);
    } else {
        p_(xA + Bs / 2, yTL - H - ta * (Lps + k - Bs / 2));
    }
    if (Lpd - Bd / 2 - k > 0) {
        p_(KRx, KRy), p_(xB - Bd / 2, yTR - H);
    } else {
        p_(xB - Bd / 2, yTR - H + ta * (Lpd - Bd / 2 - k));
    }
    p_(xB - Bd / 2, yTR - Hd), p_(xB + Bd / 2, yTR - Hd);
    if (Lsd > Bd / 2) {
        p_(xB + Bd / 2, yTR - H), p_(xB + Lsd, yTR - H), p_(xB + Lsd, yTR), p_(xB + Bd / 2, yTR);
    } else {
        p_(xB + Bd / 2, yTR);
    }
    p_(xB - Lpd, yTR), p_(xA + Lps, yTL);
    c.push_back(c.front());
    return c;
}

void VistaArm_FerriScala(platform::Surface& s, const RisultatiScala& r, const VistaArmScala& v) {
    rt::run_trapped("09-VAF ", [&](int& cl) {
        cl = 1;
        s.set_auto_redraw(true);
        s.cls();
        const ScalaPicArm6 area = ScalaPicArm6Scala(v, r.Riuscito ? r.Calcolo.dati.DislivelloPianerottoli : 0);
        s.scale(0, 0, area.Larghezza, area.Altezza);
        s.set_draw_style(platform::DrawStyle::Solid);
        s.set_draw_width(1);
        if (!r.Riuscito) return;
        const DatiScala& d = r.Calcolo.dati;
        const double sc = v.ScalaDisegnoArm, H = d.AltezzaSolaio, D = d.DislivelloPianerottoli;
        const double xA = v.XAppoggioSxArm, xB = xA + d.LuceComplessiva;
        const double Bs = d.BaseTraveAppoggioSx, Bd = d.BaseTraveAppoggioDx;
        const QuoteScalaArm q = QuotePianerottoli(v, D);
        cl = 2;
        const auto punti = ContornoScalaArm(d, r.Progetto, v);
        const platform::Color grigio = platform::qb_color(8);
        for (std::size_t i = 1; i < punti.size(); ++i)
            s.line(punti[i - 1][0], -punti[i - 1][1], punti[i][0], -punti[i][1], grigio);
        Carattere(s, 7, false, "Arial");
        Centrato(s, xA, q.yTL - d.AltezzaTraveAppoggioSx - 10, "1");
        Centrato(s, xB, q.yTR - d.AltezzaTraveAppoggioDx - 10, "2");
        cl = 3;
        {
            platform::Surface* prima = Disegno.PicDisegno;
            Disegno.PicDisegno = &s;
            {
                QuoteSuVista quote(s, 6 * sc);
                const double y = v.YOrigine + H;
                auto quota = [&](double x1, double x2) {
                    if (x2 - x1 > 0) DisegnaQuota(x1, y, x2, y, 2 * sc, 5 * sc, "Q_AC");
                };
                quota(xA - Bs / 2, xA + Bs / 2);
                quota(xB - Bd / 2, xB + Bd / 2);
                if (d.LuceSbalzoSx > 0) quota(v.OrigineArm[0], xA - Bs / 2);
                quota(xA + Bs / 2, xB - Bd / 2);
                if (d.LuceSbalzoDx > 0) quota(xB + Bd / 2, xB + d.LuceSbalzoDx);
            }
            Disegno.PicDisegno = prima;
        }
        cl = 4;
        // The guide lines from the outline down across the lanes.
        const double yL = D > 0 ? v.YOrigine - D : v.YOrigine;
        const double y1 = yL - 2 * H - 20 * sc, y2 = yL - 2 * s.height_pixels() * sc;
        auto verticale = [&](double x, double ya, double yb, platform::DrawStyle st, int colore) {
            s.set_draw_style(st);
            s.line(x, -ya, x, -yb, platform::qb_color(colore));
        };
        for (auto [x, b] : {std::pair{xA, Bs}, std::pair{xB, Bd}}) {
            verticale(x - b / 2, y1, y2, platform::DrawStyle::Solid, 7);
            verticale(x, y1, y2, platform::DrawStyle::Dash, 7);
            verticale(x + b / 2, y1, y2, platform::DrawStyle::Solid, 7);
        }
        if (d.LuceSbalzoSx > 0) verticale(v.OrigineArm[0], y1, y2, platform::DrawStyle::Dot, 8);
        if (d.LuceSbalzoDx > 0) verticale(xB + d.LuceSbalzoDx, y1, y2, platform::DrawStyle::Dot, 8);
        // At the lower landing's support, up to the higher landing's top.
        const double xb = D >= 0 ? xA : xB, bb = D >= 0 ? Bs : Bd;
        for (double dx : {-bb / 2, 0.0, bb / 2})
            verticale(xb + dx, yL + 20 * sc, v.YOrigine, dx == 0 ? platform::DrawStyle::Dash : platform::DrawStyle::Solid,
                      7);
        s.set_draw_style(platform::DrawStyle::Solid);
    });
}

MisureEtichetteScala MisuraEtichetteScala(const platform::Surface& s) {
    MisureEtichetteScala m;
    m.Altezza = s.text_height("Pos.0");
    m.Pos = s.text_width("Pos.0");
    m.Ferro = s.text_width("2f10   L=000");
    m.FerroRampa = s.text_width("  2f10      L=000");
    m.FerroPiegato = s.text_width(" 2f10      L=000");
    return m;
}

MisureEtichetteScala MisureEtichetteRiferimentoScala(const DatiScala& d, const platform::Font& font) {
    const double w = kLarghezzaPicArm6Scala, h = std::round(kAltezzaPicArm6Scala);
    const ScalaPicArm6 area = ScalaPicArm6Scala(ImpostaVistaArmScala(d), d.DislivelloPianerottoli);
    platform::Surface s(static_cast<int>(w), static_cast<int>(h));
    // As many units to a pixel across as down, as the view keeps them.
    s.scale(0, 0, area.Larghezza, area.Larghezza * h / w);
    s.set_font(font);
    return MisuraEtichetteScala(s);
}

int RidisegnaFerriScala(platform::PictureBox& pic, const RisultatiScala& r, const VistaArmScala& v,
                        const StatoArmature& a, const ContestoViste& c) {
    int disegnati = 0;
    VistaArm_FerriScala(pic, r, v);
    rt::run_trapped("09-RF ", [&](int& cl) {
        cl = 1;
        if (!r.Riuscito) return;
        Vista.PicArmatura = &pic;
        const double D = r.Calcolo.dati.DislivelloPianerottoli;
        Vista.YRifDis = D < 0 ? v.YOrigine + D : v.YOrigine;
        const int n = std::min(a.NumFerri, a.Ferri.Capacita());
        // The labels placed once every bar is drawn, clear of the other texts and labels and off
        // every bar line where there is room.
        EtichetteVista etichette(pic);
        for (int i = 1; i <= n; ++i) {
            cl = 10 + i;
            DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", v.ScalaDisegnoArm, r.Progetto.AngoloRampa);
            ++disegnati;
        }
        for (int i = 1; i <= n; ++i)
            for (int k = 1; k < a.Ferri.NumVertici(i); ++k)
                etichette.LineaFissa(a.Ferri.XVertice(i, k), -a.Ferri.YVertice(i, k), a.Ferri.XVertice(i, k + 1),
                                     -a.Ferri.YVertice(i, k + 1));
        cl = 2;
        etichette.Posa();
    });
    SalvaImmagineVista(pic, c, "_Arm.bmp", "09-RF ", ScritturaImmagine::QuandoLetta);
    return disegnati;
}

void VistaArm_SezScala(platform::Surface& s, const RisultatiScala& r, const StatoArmature& a, int campata, bool doppia) {
    rt::run_trapped("09-VAS ", [&](int& cl) {
        cl = 1;
        s.set_auto_redraw(true);
        s.cls();
        const DatiScala& d = r.Calcolo.dati;
        const bool T = d.SolaioAlleggerito == 1;
        const double H = d.AltezzaSolaio, i = d.InterasseTravetti, bw = d.LarghezzaTravetto, hf = d.SpessoreSoletta;
        const double W = T ? std::max(H, i) : d.LarghezzaRampa;
        const double w = s.width_pixels() > 0 ? s.width_pixels() : 1;
        const double SW = 20 + W, SH = SW * s.height_pixels() / w, k = SW / w;
        s.scale(0, 0, SW, SH);
        const std::string titolo = std::string("Sezione ") +
                                   (campata == 0 ? "Sbalzo Sinistro" : campata == 2 ? "Sbalzo Destro" : "Campata 1");
        BandaTitolo(s, SW, titolo);
        if (!r.Riuscito || !(H > 0) || !(W > 0)) return;
        cl = 2;
        const double xc = SW / 2, yc = -(s.height_pixels() / 2.0) * k - 9 * k, top = yc + H / 2;
        const double larga = T ? i : d.LarghezzaRampa, xl = xc - larga / 2;
        const platform::Color fondo = ColoreRGB(227, 227, 227), blu = platform::qb_color(9);
        if (T) {
            s.box(xc - i / 2, -top, xc + i / 2, -(top - hf), fondo, true);
            s.box(xc - bw / 2, -top, xc + bw / 2, -(top - H), fondo, true);
            const double pts[][2] = {{xc - i / 2, top},       {xc + i / 2, top},       {xc + i / 2, top - hf},
                                     {xc + bw / 2, top - hf}, {xc + bw / 2, top - H},  {xc - bw / 2, top - H},
                                     {xc - bw / 2, top - hf}, {xc - i / 2, top - hf}, {xc - i / 2, top}};
            for (int j = 1; j < 9; ++j) s.line(pts[j - 1][0], -pts[j - 1][1], pts[j][0], -pts[j][1], blu);
        } else {
            s.box(xl, -top, xl + larga, -(top - H), fondo, true);
            s.box(xl, -top, xl + larga, -(top - H), blu, false);
        }
        cl = 3;
        Carattere(s, 7, false, "Arial");
        if (T) {
            if (hf > 0) ScriviVista(s, xc + i / 2 + 1, -(top - hf / 2) - s.text_height("0") / 2, Misura(hf), 0);
            if (H - hf > 0) ScriviVista(s, xc + bw / 2 + 1, -(top - (H + hf) / 2) - s.text_height("0") / 2, Misura(H - hf), 0);
            Centrato(s, xc, top - H - 2, Misura(bw));
            if ((i - bw) / 2 > 0) Centrato(s, xc - (i + bw) / 4, top - hf - 2, Misura((i - bw) / 2));
            if (i != bw && i > 0) Centrato(s, xc, top + 2 + s.text_height("0"), Misura(i));
        } else {
            if (H > 0) ScriviVista(s, xl + larga + 1, -(top - H / 2) - s.text_height("0") / 2, Misura(H), 0);
            if (larga > 0) Centrato(s, xc, top - H - 2, Misura(larga));
        }
        cl = 4;
        s.set_fill_style(platform::FillStyle::Solid);
        const int n = std::min(a.NumFerri, a.Ferri.Capacita());
        const double c = d.Copriferro, xs = T ? xc - i / 2 : xl;
        for (int f = 1; f <= n; ++f) {
            const platform::Color col = platform::qb_color(f == a.FerroSel ? 12 : 4);
            s.set_fill_color(col);
            const std::string tipo = rt::trim(a.Ferri.TipoFerro(f).str());
            for (int b = 1; b <= std::min(a.Ferri.NumFerriGruppo(f), 20); ++b) {
                if (a.Ferri.YSezioneFerro(f, b) == 999) continue;
                const double x = a.Ferri.XSezioneFerro(f, b) + xs + 2, y = a.Ferri.YSezioneFerro(f, b) + (top - c);
                s.circle(x, -y, 2 * k, col);
                const std::string num = std::to_string(a.Ferri.NumPosizione(f));
                Centrato(s, x, y > top - H / 2 ? y - 3 : y + 13, num);
                if (doppia && T && (tipo == "mol_sin" || tipo == "mol_des")) {
                    s.circle(x, -(top - c), 2 * k, col);
                    Centrato(s, x, top - c - 3, num);
                }
            }
        }
        s.set_fill_style(platform::FillStyle::Transparent);
    });
}

void PosizioniSezioneScala(StatoArmature& a, const RisultatiScala& r, double xAppoggioSx, double u) {
    const DatiScala& d = r.Calcolo.dati;
    const ScalaResistente s = ScalaResistenteDa(r, MaterialiCalcolo{}, xAppoggioSx);
    const double larga = d.SolaioAlleggerito == 1 ? d.InterasseTravetti : d.LarghezzaRampa;
    const double web = d.SolaioAlleggerito == 1 ? d.LarghezzaTravetto : d.LarghezzaRampa;
    const double x0 = (larga - web) / 2, c = d.Copriferro;
    const int n = std::min(a.NumFerri, a.Ferri.Capacita());
    for (int f = 1; f <= n; ++f) {
        for (int b = 0; b <= 20; ++b) a.Ferri.XSezioneFerro(f, b) = 0, a.Ferri.YSezioneFerro(f, b) = 999;
        ContributoFerroScala cc[2];
        const int k = s.Valida ? ContributiFerroScala(s, a.Ferri, f, u, cc) : 0;
        if (k == 0) continue;
        const int nb = std::clamp(a.Ferri.NumFerriGruppo(f), 0, 20);
        // The bars of the group across the web less the covers, the first face counted.
        for (int b = 1; b <= nb; ++b) {
            a.Ferri.XSezioneFerro(f, b) = x0 + c + (web - 2 * c - 4) * (nb > 1 ? (b - 1.0) / (nb - 1) : 0.5);
            a.Ferri.YSezioneFerro(f, b) = cc[0].Superiore ? 0 : -(d.AltezzaSolaio - 2 * c);
        }
    }
}

std::array<bool, 11> PulsantiPaletteScala(double D) {
    std::array<bool, 11> on{};
    for (int b : {1, 2, 9, 10}) on[b] = true;
    for (int b : {3, 5, 6}) on[b] = D >= 0;
    for (int b : {4, 7, 8}) on[b] = D < 0;
    return on;
}

void VistaArm_SagomScala(platform::Surface& s) {
    s.set_auto_redraw(true);
    s.cls();
    const double w = s.width_pixels() > 0 ? s.width_pixels() : 1;
    s.scale(0, 0, 150, 150 * s.height_pixels() / w);
    BandaTitolo(s, 150, "Armature Longitudinali");
}

}  // namespace dunor
