#include "tests/common/sections/poligonale_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/stato_risultati_slu.h"
#include "runtime/errors.h"

namespace dunor::prova {

SezionePoligonale sezione_di(const StatoSezioneVerifica& sv) {
    SezionePoligonale s;
    const long n = sv.NumVerticiPoligono;
    if (n < 0 || n > sv.XPoligono.ubound() || n > sv.YPoligono.ubound())
        rt::raise(rt::kSubscript, "section polygon: " + std::to_string(n) + " vertices for its arrays");
    for (long i = 1; i <= n; ++i) {
        s.XPoligono.push_back(sv.XPoligono(i));
        s.YPoligono.push_back(sv.YPoligono(i));
    }
    s.FerriSup = sv.FerriSup;
    s.FerriInf = sv.FerriInf;
    s.EscludiFerri = sv.EscludiFerri;
    s.ArmaturaPerimetrale = sv.ArmaturaPerimetrale;
    s.TipoSezione = sv.TipoSezione;
    s.XBaricentroSez = sv.XBaricentroSez;
    s.YBaricentroSez = sv.YBaricentroSez;
    return s;
}

namespace {

void riporta_barre(const std::vector<BarraSLU>& barre) {
    for (const BarraSLU& b : barre) {
        StratoFerri& s = b.Superiore ? SezioneVerifica.FerriSup : SezioneVerifica.FerriInf;
        s.DistanzaBordo(b.Indice) = b.DistanzaBordo;
        s.Deformazione(b.Indice) = b.Deformazione;
        s.TensioneFerro(b.Indice) = b.TensioneFerro;
    }
}

}  // namespace

EsitoSezioneGenerica CalcolaSLU_SezioneGenerica(double N, double M, double xG, double yG, double H,
                                                std::optional<double>& x, std::string& forma) {
    SezionePoligonale s = sezione_di(SezioneVerifica);
    s.XBaricentroSez = xG;
    s.YBaricentroSez = yG;
    CalcolaMateriali();
    EsitoSLU_SezioneGenerica precedente;
    static_cast<StatoRisultatiSLU&>(precedente) = RisultatiSLU;
    const EsitoSLU_SezioneGenerica r = dunor::CalcolaSLU_SezioneGenerica(s, Materiali, N, M, H, forma, precedente);
    RisultatiSLU = r;
    riporta_barre(r.Barre);
    x = r.x;
    forma = r.Forma;
    return {r.Equilibrio, r.LatoCompresso};
}

EsitoSezioneGenerica CalcolaSLU_SezioneGenerica(double N, double M, double xG, double yG, double H,
                                                std::optional<double>& x) {
    std::string forma = "R";
    return CalcolaSLU_SezioneGenerica(N, M, xG, yG, H, x, forma);
}

bool PuntoDominioMN(int lato, double x, double H, double& M, double& N, double& Nmax, std::string* errore) {
    const EsitoPuntoDominioMN p = dunor::PuntoDominioMN(sezione_di(SezioneVerifica), Materiali, lato, x, H);
    if (!p.Valido) {
        if (errore) *errore = p.Errore;
        return false;
    }
    M = p.M, N = p.N, Nmax = p.Nmax;
    RisultatiSLU.EpsCls = p.EpsCls;
    RisultatiSLU.EpsAcciaio = p.EpsAcciaio;
    RisultatiSLU.EpsAcciaioTeso = p.EpsAcciaioTeso;
    riporta_barre(p.Barre);
    return true;
}

void materiali(int legge) {
    Materiali = {};
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    Materiali.OpzLegameAcciaio = legge;
    CalcolaMateriali();
}

Sezione rettangolo(double b, double h, int n_sup, int n_inf, int fi, double c) {
    Sezione s{{0, 0, b, b}, {0, h, h, 0}, {}, false};
    auto fila = [&](int n, double y, bool sup) {
        for (int i = 0; i < n; ++i) {
            const double x = n == 1 ? b / 2 : c + (b - 2 * c) * i / (n - 1);
            s.ferri.push_back({x, y, fi, sup});
        }
    };
    fila(n_sup, h - c, true);
    fila(n_inf, c, false);
    return s;
}

Sezione cerchio(double r, int lati, int n, int fi, double rf) {
    Sezione s;
    for (int i = 0; i < lati; ++i) {
        const double a = std::numbers::pi / 2 - 2 * std::numbers::pi * i / lati;  // clockwise
        s.x.push_back(r + r * std::cos(a));
        s.y.push_back(r + r * std::sin(a));
    }
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5) / n;
        s.ferri.push_back({r + rf * std::cos(a), r + rf * std::sin(a), fi, true});
    }
    s.perimetrale = true;
    return s;
}

Sezione sezione_l() {
    Sezione s{{0, 0, 10, 10, 30, 30}, {0, 40, 40, 10, 10, 0}, {}, false};
    s.ferri = {{3, 36, 14, true}, {7, 36, 14, true}, {4, 4, 16, false}, {15, 4, 16, false},
               {26, 4, 16, false}};
    return s;
}

double altezza(const Sezione& s) {
    return *std::max_element(s.y.begin(), s.y.end()) - *std::min_element(s.y.begin(), s.y.end());
}

double baricentro_y(const Sezione& s) {
    double a = 0, sy = 0;
    const std::size_t n = s.x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double c = s.x[i] * s.y[j] - s.x[j] * s.y[i];
        a += c;
        sy += c * (s.y[i] + s.y[j]);
    }
    return sy / (3 * a);
}

double imposta(const Sezione& s) {
    auto& sv = SezioneVerifica;
    const long n = static_cast<long>(s.x.size());
    sv.XPoligono.redim(1, n);
    sv.YPoligono.redim(1, n);
    for (long i = 1; i <= n; ++i) {
        sv.XPoligono(i) = s.x[i - 1];
        sv.YPoligono(i) = s.y[i - 1];
    }
    sv.NumVerticiPoligono = static_cast<int>(n);
    sv.ArmaturaPerimetrale = s.perimetrale ? 1 : 0;
    sv.EscludiFerri = 0;
    for (bool sup : {true, false}) {
        StratoFerri& strato = sup ? sv.FerriSup : sv.FerriInf;
        strato = {};
        std::vector<Ferro> ferri;
        for (const Ferro& f : s.ferri)
            if (f.superiore == sup || (s.perimetrale && sup)) ferri.push_back(f);
        if (s.perimetrale && !sup) ferri.clear();
        strato.Dimensiona(static_cast<int>(ferri.size()));
        strato.NumFerri1 = static_cast<std::int16_t>(ferri.size());
        for (std::size_t i = 0; i < ferri.size(); ++i) {
            strato.DiametroFerro(static_cast<long>(i + 1)) = static_cast<std::int16_t>(ferri[i].fi);
            strato.AscissaFerro(static_cast<long>(i + 1)) = ferri[i].x;
            strato.OrdinataFerro(static_cast<long>(i + 1)) = ferri[i].y;
        }
    }
    sv.YBaricentroSez = baricentro_y(s);
    return altezza(s);
}

double larghezza(const Sezione& s, double y) {
    std::vector<double> xs;
    const std::size_t n = s.x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double y1 = s.y[i], y2 = s.y[j];
        if ((y1 <= y && y < y2) || (y2 <= y && y < y1))
            xs.push_back(s.x[i] + (y - y1) * (s.x[j] - s.x[i]) / (y2 - y1));
    }
    std::sort(xs.begin(), xs.end());
    double w = 0;
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) w += xs[k + 1] - xs[k];
    return w;
}

Punto somma_fibre(const Sezione& s, int lato, double x, int fibre) {
    const auto& m = Materiali;
    const double ec2 = m.EpsC2, ecu = m.EpsCu, eud = -m.EpsUd, eyd = m.EpsYd;
    const double ymax = *std::max_element(s.y.begin(), s.y.end());
    const double ymin = *std::min_element(s.y.begin(), s.y.end());
    const double H = ymax - ymin, yG = baricentro_y(s);
    auto profondita = [&](double y) { return lato > 0 ? ymax - y : y - ymin; };
    double d = 0;
    for (const Ferro& f : s.ferri) d = std::max(d, profondita(f.y));
    if (s.ferri.empty()) d = H;
    double ec;
    if (x >= H) {
        const double p = H * (ecu - ec2) / ecu;
        ec = ec2 * x / (x - p);
    } else if (x >= d * ecu / (ecu - eud)) {
        ec = ecu;
    } else {
        ec = -eud * x / (d - x);
    }
    auto deformazione = [&](double z) { return x == 0 ? eud * z / d : ec * (x - z) / x; };

    Punto p;
    const double h = H / fibre;
    for (int i = 0; i < fibre; ++i) {
        const double y = ymin + (i + 0.5) * h;
        const double e = deformazione(profondita(y));
        if (e <= 0) continue;
        const double sigma = e >= ec2 ? m.Fcd : m.Fcd * (2 * e / ec2 - (e / ec2) * (e / ec2));
        const double f = sigma * larghezza(s, y) * h;
        p.N += f;
        p.M += f * (y - yG);
    }
    for (const Ferro& f : s.ferri) {
        const double e = deformazione(profondita(f.y));
        const double sigma = std::fabs(e) < eyd ? m.Fyd * e / eyd : (e > 0 ? m.Fyd : -m.Fyd);
        const double area = std::numbers::pi * (f.fi / 10.0) * (f.fi / 10.0) / 4;
        p.N += area * sigma;
        p.M += area * sigma * (f.y - yG);
    }
    p.M /= 100;
    return p;
}

}  // namespace dunor::prova
