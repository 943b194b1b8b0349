#include "modules/sections/window/dominio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "modules/sections/checks/verifiche_comuni.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor::sez {

namespace {

// Steps of a side: whole steps, one more when the rest is worth it.
int Passi(double estremo, double passo, double soglia) {
    const double q = std::abs(estremo) / passo;
    const double intero = std::floor(q);
    return static_cast<int>(intero) + ((std::abs(estremo) - intero * passo) > soglia * passo ? 1 : 0);
}

std::string Misura(double v) { return rt::format_number(v, v == std::floor(v) ? "0" : "0.0"); }

bool StessaQuota(const StratoFerri& s) {
    for (int i = 2; i <= s.NumeroFerri(); ++i)
        if (std::abs(s.OrdinataFerro(i) - s.OrdinataFerro(1)) > 1e-9) return false;
    return true;
}

}  // namespace

DidascalieDominio DidascalieSezioneDominio(const std::string& TipoSezione, double Base, double Altezza,
                                           const std::string& Materiale, int EscludiFerri, int ArmaturaPerimetrale,
                                           const StratoFerri& FerriSup, const StratoFerri& FerriInf) {
    DidascalieDominio r;
    if (TipoSezione == "rettangolare")
        r.Lb1 = "Sezione rett. omogenea \r\n" + Misura(Base) + " cm × " + Misura(Altezza) + " cm";
    else
        r.Lb1 = "Sezione " + TipoSezione + "\r\nH = " + Misura(Altezza) + " cm";
    if (Materiale != "Calcestruzzo") return r;
    if (EscludiFerri == 1) {
        r.Lb2 = "Af sup = 0";
        r.Lb3 = "Af inf = 0";
        return r;
    }
    r.Lb2 = StessaQuota(FerriSup) ? "Af sup = " + rt::format_number(AreaStrato(FerriSup), "0.00") + " cm²"
                                  : "Af sup = 'Varia'";
    r.Lb3 = StessaQuota(FerriInf) && ArmaturaPerimetrale != 1
                ? "Af inf = " + rt::format_number(AreaStrato(FerriInf), "0.00") + " cm²"
                : "Af inf = 'Varia'";
    return r;
}

GrigliaDominio PreparaGrigliaDominio(const DominioMN& d, const std::string& SistemaUniMis) {
    GrigliaDominio g;
    g.scala = ScalaPerDominio(d.MMax, SistemaUniMis);
    const double k = g.scala.Divisore;
    const double nmin = d.NMin / k, nmax = d.NMax / k, mmin = d.MMin / k, mmax = d.MMax / k;
    g.PassoN = PassoGriglia(std::abs(nmax) + std::abs(nmin));
    g.PassoM = PassoGriglia(std::abs(mmin) + std::abs(mmax));
    g.PassiNNeg = Passi(nmin, g.PassoN, 0.1);
    g.PassiNPos = Passi(nmax, g.PassoN, 0.1);
    g.PassiMPos = Passi(mmax, g.PassoM, 0);
    g.PassiMNeg = Passi(mmin, g.PassoM, 0);
    g.EstensioneN = g.PassoN * (g.PassiNNeg + g.PassiNPos);
    g.EstensioneM = g.PassoM * (g.PassiMPos + g.PassiMNeg);
    g.MargineSup = 0.5 * g.PassoM;
    g.MargineInf = 2.1 * g.PassoM;
    g.MargineSx = g.PassoN / 2;
    g.MargineDx = 2 * g.PassoN;
    g.Larghezza = g.MargineSx + g.EstensioneN + g.MargineDx;
    g.Altezza = g.MargineSup + g.EstensioneM + g.MargineInf;
    g.X0 = g.MargineSx + g.PassoN * g.PassiNNeg;
    g.Y0 = g.MargineSup + g.PassoM * g.PassiMPos;
    return g;
}

Dominio::Dominio() : Form("Dominio") {
    SetCaption("Dominio M-N");
    Move(0, 0, 9600, 8200);
    set_client_size_twips(9480, 7700);
    Picture1.set_geometry_twips(120, 120, 7200, 7000);
    Picture1.SetBackColor(platform::qb_color(15));
    Picture1.set_auto_redraw(true);
    Lb1.set_geometry_twips(7440, 240, 1980, 700);
    Lb2.set_geometry_twips(7440, 1080, 1980, 255);
    Lb3.set_geometry_twips(7440, 1440, 1980, 255);
    cmdChiudi.SetCaption("&Chiudi");
    cmdChiudi.set_geometry_twips(7800, 6600, 1300, 400);
    Activate = [this] { SetDominio(); };
    cmdChiudi.Click = [this] { platform::Unload(*this); };
    Picture1.MouseMove = [this](int, int, float x, float y) {
        if (!d_.dominio.valido) return;
        Picture1.SetToolTipText(LetturaDominio(x - g_.X0, g_.Y0 - y, g_.scala));
    };
}

void Dominio::Imposta(const DatiFinestraDominio& d) {
    d_ = d;
    g_ = PreparaGrigliaDominio(d_.dominio, d_.SistemaUniMis);
}

double Dominio::XPunto() const { return g_.X0 + d_.SforzoNormale / g_.scala.Divisore; }
double Dominio::YPunto() const { return g_.Y0 - d_.Momento / g_.scala.Divisore; }

void Dominio::SetDominio() {
    Picture1.cls();
    if (d_.dominio.valido) {
        Preparazione();
        DisDominio();
    }
    SalvaImmagine();
}

void Dominio::SalvaImmagine() {
    immagine_salvata_ = false;
    errore_immagine_.clear();
    if (d_.FileImmagine.empty()) return;
    const std::filesystem::path file = rt::map_path(d_.FileImmagine);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!d_.dominio.valido) {
        errore_immagine_ = "dominio non calcolato";
        return;
    }
    if (!std::filesystem::is_directory(file.parent_path(), ec)) {
        errore_immagine_ = rt::error_description(rt::kPathNotFound);
        rt::log_trapped_error("19-DOM ", 5, rt::kPathNotFound, errore_immagine_);
        return;
    }
    if (!Picture1.save_bmp(file.string(), &errore_immagine_)) {
        rt::log_trapped_error("19-DOM ", 5, rt::kAccessError, errore_immagine_);
        return;
    }
    immagine_salvata_ = true;
}

void Dominio::Preparazione() {
    Picture1.scale(0, 0, g_.Larghezza, g_.Altezza);
    Picture1.set_draw_style(platform::DrawStyle::Solid);
    const double xd = g_.MargineSx + g_.EstensioneN;   // right side of the grid
    const double yb = g_.MargineSup + g_.EstensioneM;  // bottom of the grid
    const platform::Color grigio = platform::qb_color(7), blu = platform::qb_color(4);
    for (int i = 0; i <= g_.PassiMPos + g_.PassiMNeg; ++i) {
        const double y = g_.MargineSup + i * g_.PassoM;
        Picture1.line(g_.MargineSx, y, xd + g_.PassoN / 5, y, grigio);
    }
    for (int i = 0; i <= g_.PassiNNeg + g_.PassiNPos; ++i) {
        const double x = g_.MargineSx + i * g_.PassoN;
        Picture1.line(x, g_.MargineSup, x, yb + g_.PassoM / 5, grigio);
    }
    Picture1.line(g_.MargineSx, g_.Y0, xd + g_.PassoN / 5, g_.Y0, blu);
    Picture1.line(g_.X0, g_.MargineSup, g_.X0, yb + g_.PassoM / 5, blu);
    // Tick labels.
    Picture1.set_font_name("Arial");
    Picture1.set_font_size(8);
    Picture1.set_font_bold(false);
    Picture1.set_fore_color(platform::qb_color(0));
    const double f = g_.scala.FattoreUM;
    for (int i = 0; i <= g_.PassiNNeg + g_.PassiNPos; ++i) {
        const double x = g_.MargineSx + i * g_.PassoN;
        const std::string t = rt::format_number((x - g_.X0) / f, "0");
        Picture1.set_current_x(x - Picture1.text_width(t) / 2);
        Picture1.set_current_y(yb + Picture1.text_height(t) / 2);
        Picture1.print(t);
    }
    for (int i = 0; i <= g_.PassiMPos + g_.PassiMNeg; ++i) {
        const double y = g_.MargineSup + i * g_.PassoM;
        const std::string t = rt::format_number((g_.Y0 - y) / f, "0");
        Picture1.set_current_x(xd + 2 * Picture1.text_width("0"));
        Picture1.set_current_y(y - Picture1.text_height(t) / 2);
        Picture1.print(t);
    }
    // Titles.
    Picture1.set_font_size(10);
    Picture1.set_font_bold(true);
    const std::string tn = "N" + g_.scala.UMForza;
    Picture1.set_current_x(g_.MargineSx + g_.EstensioneN / 2 - Picture1.text_width(tn) / 2);
    Picture1.set_current_y(yb + 1.5 * Picture1.text_height(tn));
    Picture1.print(tn);
    const double ym = g_.MargineSup + g_.PassoM * g_.PassiMPos;
    Picture1.set_current_x(xd + 5 * Picture1.text_width("0"));
    Picture1.set_current_y(ym - 2 * Picture1.text_height("M"));
    Picture1.print("M");
    Picture1.set_current_x(xd + 4 * Picture1.text_width("0"));
    Picture1.set_current_y(ym - Picture1.text_height("M"));
    Picture1.print(g_.scala.UMMomento);
    Picture1.set_font_bold(false);
    Lb1.SetCaption(d_.Didascalia1);
    Lb2.SetCaption(d_.Didascalia2);
    Lb3.SetCaption(d_.Didascalia3);
}

void Dominio::DisDominio() {
    const double k = g_.scala.Divisore;
    auto px = [&](double N) { return g_.X0 + N / k; };
    auto py = [&](double M) { return g_.Y0 - M / k; };
    // One edge: black up to the pure-compression capacity, closed there by a vertical segment
    // towards `fino` (the N axis, or the other edge's cut), grey beyond it. The cut moment.
    auto lato = [&](const std::vector<PuntoMN>& punti, bool positivo, double fino) {
        platform::Color colore = platform::qb_color(0);
        bool oltre = false;
        double taglio = 0;
        for (std::size_t i = 0; i < punti.size(); ++i) {
            const PuntoMN& q = punti[i];
            const PuntoMN& p = i == 0 ? q : punti[i - 1];
            if (!oltre && q.N > q.Nmax && i > 0) {
                const double t = q.N == p.N ? 0 : (q.Nmax - p.N) / (q.N - p.N);
                const double Mc = p.M + t * (q.M - p.M);
                Picture1.line(px(p.N), py(p.M), px(q.Nmax), py(Mc), colore);
                if (positivo ? Mc > 0 : true)
                    Picture1.line(px(q.Nmax), py(Mc), px(q.Nmax), py(positivo ? 0 : std::min(0.0, fino)), colore);
                colore = platform::qb_color(7);
                oltre = true;
                taglio = Mc;
                Picture1.line(px(q.Nmax), py(Mc), px(q.N), py(q.M), colore);
                continue;
            }
            Picture1.line(px(p.N), py(p.M), px(q.N), py(q.M), colore);
        }
        return taglio;
    };
    const double taglio_pos = lato(d_.dominio.positivo, true, 0);
    lato(d_.dominio.negativo, false, taglio_pos);
    // The design point: a circle and four arms, in twips turned to the picture's units.
    const double sx = g_.Larghezza / Picture1.Width(), sy = g_.Altezza / Picture1.Height();
    const platform::Color rosso = platform::qb_color(12);
    const double x = XPunto(), y = YPunto();
    Picture1.circle(x, y, 60 * sx, rosso);
    Picture1.line(x + 60 * sx, y, x + 460 * sx, y, rosso);
    Picture1.line(x - 60 * sx, y, x - 460 * sx, y, rosso);
    Picture1.line(x, y + 60 * sy, x, y + 460 * sy, rosso);
    Picture1.line(x, y - 60 * sy, x, y - 460 * sy, rosso);
}

}  // namespace dunor::sez
