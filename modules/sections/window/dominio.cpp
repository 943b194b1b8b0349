#include "modules/sections/window/dominio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/percorsi_disegno.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/sections/analysis/verifiche_comuni.h"
#include "runtime/errors.h"
#include "runtime/files.h"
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

// The printed labels as DXF texts: the capitals' height and the baseline, as parts of the
// picture's text height (the line of the font).
constexpr double kAltezzaMaiuscole = 0.7;
constexpr double kLineaBase = 0.8;

// The drawing state of the section while the domain draws: its target, flags, extents, segment,
// text, colours and open list, all back however the domain's drawing ends.
class StatoSezione {
public:
    StatoSezione()
        : pic_(Disegno.PicDisegno), stampante_(Disegno.Stampante), su_schermo_(Disegno.DisegnoSuSchermo),
          esportazione_(Disegno.EsportazioneDXF), stampa_(Disegno.StampaInCorso), no_reg_(Disegno.NoRegDis),
          serie_(Disegno.UsaCoordAss), x1_(Disegno.X1), y1_(Disegno.Y1), x2_(Disegno.X2), y2_(Disegno.Y2),
          xt_(Disegno.XTesto), yt_(Disegno.YTesto), testo_(Disegno.TestoDis), altezza_(Disegno.AltezzaTesto),
          angolo_(Disegno.AngoloTesto), colore_testo_(Disegno.ColoreTesto), colore_(Disegno.ColoreDis),
          colore_dxf_(Disegno.ColoreDXF), tipo_linea_(Disegno.TipoLineaDXF), xmin_(Disegno.XMinDis),
          xmax_(Disegno.XMaxDis), ymin_(Disegno.YMinDis), ymax_(Disegno.YMaxDis), num_rec_(Disegno.NumRecDis),
          buffer_(Disegno.BufferDis), errore_(Disegno.ErroreDis), lista_(std::move(Disegno.FileDis)) {}
    ~StatoSezione() {
        auto& d = Disegno;
        d.PicDisegno = pic_, d.Stampante = stampante_;
        d.DisegnoSuSchermo = su_schermo_, d.EsportazioneDXF = esportazione_, d.StampaInCorso = stampa_;
        d.NoRegDis = no_reg_, d.UsaCoordAss = serie_;
        d.X1 = x1_, d.Y1 = y1_, d.X2 = x2_, d.Y2 = y2_;
        d.XTesto = xt_, d.YTesto = yt_, d.TestoDis = testo_, d.AltezzaTesto = altezza_;
        d.AngoloTesto = angolo_, d.ColoreTesto = colore_testo_;
        d.ColoreDis = colore_, d.ColoreDXF = colore_dxf_, d.TipoLineaDXF = tipo_linea_;
        d.XMinDis = xmin_, d.XMaxDis = xmax_, d.YMinDis = ymin_, d.YMaxDis = ymax_;
        d.NumRecDis = num_rec_, d.BufferDis = buffer_, d.ErroreDis = errore_;
        d.FileDis = std::move(lista_);
    }
    StatoSezione(const StatoSezione&) = delete;
    StatoSezione& operator=(const StatoSezione&) = delete;

private:
    platform::Surface* pic_;
    platform::Printer* stampante_;
    bool su_schermo_, esportazione_, stampa_, no_reg_;
    int serie_;
    double x1_, y1_, x2_, y2_, xt_, yt_;
    std::string testo_;
    double altezza_, angolo_;
    int colore_testo_, colore_;
    std::string colore_dxf_, tipo_linea_;
    double xmin_, xmax_, ymin_, ymax_;
    long num_rec_;
    RecordDis buffer_;
    std::string errore_;
    std::unique_ptr<rt::RandomFile> lista_;
};

}  // namespace

std::filesystem::path PercorsoListaDominio() { return file_in(percorso_config(), "Dominio.dis"); }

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
    cmdChiudi.SetCancel(true);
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
    errore_lista_.clear();
    if (d_.dominio.valido) Disegna(true);
    SalvaImmagine();
}

void Dominio::Disegna(bool registra) {
    // A list that cannot be written makes the shared writer remove the section's list: it is
    // written back as it was.
    const std::filesystem::path lista_sezione = percorso_data_dis();
    std::error_code ec;
    std::optional<std::string> copia_sezione;
    if (registra && std::filesystem::exists(lista_sezione, ec)) {
        try {
            copia_sezione = rt::read_file(lista_sezione);
        } catch (const rt::Error&) {
        }
    }
    const std::filesystem::path lista = PercorsoListaDominio();
    bool completa = false;
    {
        const StatoSezione sezione;
        auto& d = Disegno;
        d.PicDisegno = &Picture1;
        d.DisegnoSuSchermo = true;
        d.EsportazioneDXF = false;
        d.StampaInCorso = false;
        d.UsaCoordAss = 0;
        d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
        d.ErroreDis.clear();
        d.NumRecDis = 1;
        d.NoRegDis = !registra;
        if (registra) {
            try {
                d.FileDis = std::make_unique<rt::RandomFile>(lista, kLunghezzaRecordDis, rt::RandomFile::Mode::create);
            } catch (const rt::Error& e) {
                d.ErroreDis = std::string(e.description());
            }
        }
        try {
            Preparazione();
            DisDominio();
        } catch (...) {
            d.FileDis.reset();
            std::filesystem::remove(lista, ec);  // half a domain is not its drawing
            throw;
        }
        d.FileDis.reset();
        if (registra) {
            errore_lista_ = d.ErroreDis;
            completa = d.ErroreDis.empty();
        }
    }
    if (registra && !completa) {
        std::filesystem::remove(lista, ec);
        if (copia_sezione && !std::filesystem::exists(lista_sezione, ec)) {
            try {
                rt::replace_file(lista_sezione, *copia_sezione);
            } catch (const rt::Error&) {
                Disegno.ErroreDis = errore_lista_;  // no list: the section's replays draw nothing
            }
        }
    }
    DisegnaPunto();
}

void Dominio::EsportaDXF(double X, double Y) {
    if (!d_.dominio.valido || !Disegno.EsportazioneDXF || Disegno.DisegnoSuSchermo) return;
    {
        const StatoSezione sezione;
        Disegno.PicDisegno = &Picture1;
        Disegno.NoRegDis = true;
        Disegno.UsaCoordAss = 0;
        struct Origine {
            Dominio& w;
            ~Origine() { w.ox_ = w.oy_ = 0; }
        } origine{*this};
        ox_ = X;
        oy_ = Y;
        Picture1.cls();
        Preparazione();
        DisDominio();
    }
    // The picture as the window shows it (the export drew it where the file has it).
    Picture1.cls();
    Disegna(false);
}

void Dominio::linea(double xa, double ya, double xb, double yb) {
    auto& d = Disegno;
    d.X1 = xa + ox_;
    d.Y1 = oy_ - ya;
    d.X2 = xb + ox_;
    d.Y2 = oy_ - yb;
    Linea();
}

void Dominio::scrivi(const std::string& t, double x, double y, const std::string& dxf) {
    Picture1.set_current_x(x + ox_);
    Picture1.set_current_y(y - oy_);
    Picture1.print(t);
    auto& d = Disegno;
    if (!d.EsportazioneDXF || d.DisegnoSuSchermo) return;
    const double h = Picture1.text_height(t);
    d.XTesto = x + ox_;
    d.YTesto = oy_ - (y + kLineaBase * h);
    d.TestoDis = dxf;
    d.AltezzaTesto = kAltezzaMaiuscole * h;
    d.AngoloTesto = 0;
    TestoDXF();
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

void Dominio::AllargaMargine() {
    Picture1.scale(ox_, -oy_, ox_ + g_.Larghezza, -oy_ + g_.Altezza);
    Picture1.set_font_name("Arial");
    Picture1.set_font_size(10);
    Picture1.set_font_bold(true);
    const double w0 = Picture1.text_width("0");
    const double serve = std::max(5 * w0 + Picture1.text_width("M"), 4 * w0 + Picture1.text_width(g_.scala.UMMomento)) +
                         w0 / 2;
    if (serve <= g_.MargineDx) return;
    // The picture keeps its width: the caption keeps its share of it, and the margin grows to
    // that share of the wider plot.
    const double quota = serve / g_.Larghezza;
    if (!(quota < 0.5)) return;
    const double resto = g_.Larghezza - g_.MargineDx;
    g_.Larghezza = resto / (1 - quota);
    g_.MargineDx = g_.Larghezza - resto;
}

void Dominio::Preparazione() {
    auto& d = Disegno;
    AllargaMargine();
    Picture1.scale(ox_, -oy_, ox_ + g_.Larghezza, -oy_ + g_.Altezza);
    Picture1.set_draw_style(platform::DrawStyle::Solid);
    Picture1.set_draw_width(1);
    const double xd = g_.MargineSx + g_.EstensioneN;   // right side of the grid
    const double yb = g_.MargineSup + g_.EstensioneM;  // bottom of the grid
    d.TipoLineaDXF = "";
    d.ColoreDis = 7;
    d.ColoreDXF = "     9";
    for (int i = 0; i <= g_.PassiMPos + g_.PassiMNeg; ++i) {
        const double y = g_.MargineSup + i * g_.PassoM;
        linea(g_.MargineSx, y, xd + g_.PassoN / 5, y);
    }
    for (int i = 0; i <= g_.PassiNNeg + g_.PassiNPos; ++i) {
        const double x = g_.MargineSx + i * g_.PassoN;
        linea(x, g_.MargineSup, x, yb + g_.PassoM / 5);
    }
    d.ColoreDis = 4;
    d.ColoreDXF = "     6";
    linea(g_.MargineSx, g_.Y0, xd + g_.PassoN / 5, g_.Y0);
    linea(g_.X0, g_.MargineSup, g_.X0, yb + g_.PassoM / 5);
    // Tick labels.
    Picture1.set_font_name("Arial");
    Picture1.set_font_size(8);
    Picture1.set_font_bold(false);
    Picture1.set_fore_color(platform::qb_color(0));
    const double f = g_.scala.FattoreUM;
    for (int i = 0; i <= g_.PassiNNeg + g_.PassiNPos; ++i) {
        const double x = g_.MargineSx + i * g_.PassoN;
        const std::string t = rt::format_number((x - g_.X0) / f, "0");
        scrivi(t, x - Picture1.text_width(t) / 2, yb + Picture1.text_height(t) / 2, t);
    }
    for (int i = 0; i <= g_.PassiMPos + g_.PassiMNeg; ++i) {
        const double y = g_.MargineSup + i * g_.PassoM;
        const std::string t = rt::format_number((g_.Y0 - y) / f, "0");
        scrivi(t, xd + 2 * Picture1.text_width("0"), y - Picture1.text_height(t) / 2, t);
    }
    // Titles; the moment's two lines are one text in the file.
    Picture1.set_font_size(10);
    Picture1.set_font_bold(true);
    const std::string tn = "N" + g_.scala.UMForza;
    scrivi(tn, g_.MargineSx + g_.EstensioneN / 2 - Picture1.text_width(tn) / 2, yb + 1.5 * Picture1.text_height(tn),
           tn);
    const double ym = g_.MargineSup + g_.PassoM * g_.PassiMPos;
    scrivi("M", xd + 5 * Picture1.text_width("0"), ym - 2 * Picture1.text_height("M"), "M " + g_.scala.UMMomento);
    Picture1.set_current_x(xd + 4 * Picture1.text_width("0") + ox_);
    Picture1.set_current_y(ym - Picture1.text_height("M") - oy_);
    Picture1.print(g_.scala.UMMomento);
    Picture1.set_font_bold(false);
    Lb1.SetCaption(d_.Didascalia1);
    Lb2.SetCaption(d_.Didascalia2);
    Lb3.SetCaption(d_.Didascalia3);
    d.ColoreDXF = "     2";
}

void Dominio::DisDominio() {
    const double k = g_.scala.Divisore;
    auto px = [&](double N) { return g_.X0 + N / k; };
    auto py = [&](double M) { return g_.Y0 - M / k; };
    auto& d = Disegno;
    // One edge: black up to the pure-compression capacity, closed there by a vertical segment
    // towards `fino` (the N axis, or the other edge's cut), grey beyond it. The cut moment.
    auto lato = [&](const std::vector<PuntoMN>& punti, bool positivo, double fino) {
        d.ColoreDis = 0;
        bool oltre = false;
        double taglio = 0;
        for (std::size_t i = 0; i < punti.size(); ++i) {
            const PuntoMN& q = punti[i];
            const PuntoMN& p = i == 0 ? q : punti[i - 1];
            if (!oltre && q.N > q.Nmax && i > 0) {
                const double t = q.N == p.N ? 0 : (q.Nmax - p.N) / (q.N - p.N);
                const double Mc = p.M + t * (q.M - p.M);
                linea(px(p.N), py(p.M), px(q.Nmax), py(Mc));
                if (positivo ? Mc > 0 : true)
                    linea(px(q.Nmax), py(Mc), px(q.Nmax), py(positivo ? 0 : std::min(0.0, fino)));
                d.ColoreDis = 7;
                oltre = true;
                taglio = Mc;
                linea(px(q.Nmax), py(Mc), px(q.N), py(q.M));
                continue;
            }
            linea(px(p.N), py(p.M), px(q.N), py(q.M));
        }
        return taglio;
    };
    const double taglio_pos = lato(d_.dominio.positivo, true, 0);
    lato(d_.dominio.negativo, false, taglio_pos);
    d.ColoreDis = 0;
}

// The design point: a circle and four arms, in twips turned to the picture's units, on the
// picture alone.
void Dominio::DisegnaPunto() {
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
