#include "modules/slab_opening/reinforcement/foro_selezione.h"

#include <cmath>

namespace dunor {

RigheVistaForo RigheVistaForoDi(const ConteggiFerriForo& c, int num_ferri, int vista, bool acciaio) {
    RigheVistaForo r;
    if (vista < 5 || vista > 8) return r;
    const int k = vista - 5;
    r.blocco = k + 1;
    if (acciaio) return r;
    int inizio = 0;
    for (int j = 0; j < k; ++j) inizio += c[2 * j] + c[2 * j + 1];
    r.primo = inizio + 1;
    r.ultimo = k == 3 ? num_ferri : inizio + c[2 * k] + c[2 * k + 1];
    return r;
}

ProfiloVistaForo ProfiloVistaForoDi(const GeometriaProfiliForo& g, int vista) {
    enum { Sup, Sin, Inf, Des };
    ProfiloVistaForo p;
    const double lx = g.luce_foro_x + 2 * g.copri_y, ly = g.luce_foro_y + 2 * g.copri_x;
    switch (vista) {
        case 5:
            p.xL = g.origine_x_oriz + g.b[Sin];
            p.xR = p.xL + lx + g.b[Des];
            p.yB = g.origine_y_oriz - g.h[Sup];
            p.yT = g.origine_y_oriz;
            p.selezionabile = g.distanza_sup > 0;
            break;
        case 6:
            p.xL = g.origine_x_vert + g.b[Inf];
            p.xR = p.xL + ly + g.b[Sup];
            p.yB = g.origine_y_vert - g.h[Sin];
            p.yT = g.origine_y_vert;
            p.selezionabile = g.xmin > 0;
            break;
        case 7:
            p.xL = g.origine_x_oriz;
            p.xR = p.xL + g.b[Sin] + lx;
            p.yB = g.origine_y_oriz - g.h[Inf];
            p.yT = g.origine_y_oriz;
            p.selezionabile = g.ymin > 0;
            break;
        case 8:
            p.xL = g.origine_x_vert;
            p.xR = p.xL + g.b[Inf] + ly;
            p.yB = g.origine_y_vert - g.h[Des];
            p.yT = g.origine_y_vert;
            p.selezionabile = g.distanza_des > 0;
            break;
        default: break;
    }
    return p;
}

bool SulProfiloForo(const ProfiloVistaForo& p, double x, double y, double h) {
    return p.xL - h <= x && x <= p.xR + h && p.yB - h <= y && y <= p.yT + h;
}

std::array<std::array<double, 2>, 4> AngoliProfiloForo(const ProfiloVistaForo& p) {
    return {{{p.xL, p.yB}, {p.xR, p.yB}, {p.xL, p.yT}, {p.xR, p.yT}}};
}

int VerticePresoForo(const StatoArmature& a, double x, double y, double toll, int prima) {
    int preso = prima;
    const auto vicino = [&](double vx, double vy) { return std::abs(x - vx) <= toll && std::abs(y - vy) <= toll; };
    const FerriLongTab& f = a.Ferri;
    for (int r = 1; r <= a.NumFerri && r <= f.Capacita(); ++r)
        for (int j = 1; j <= f.NumVertici(r) && j <= f.VerticiMax(); ++j)
            if (vicino(f.XVertice(r, j), f.YVertice(r, j))) preso = j;
    const StaffeTab& s = a.Staffe;
    for (int b = 1; b <= a.NumStaffe && b <= s.Capacita(); ++b)
        for (int j = 1; j <= s.NumVerticiBlocco(b) && j <= 4; ++j)
            if (vicino(s.XVerticeBlocco(b, j), s.YVerticeBlocco(b, j))) preso = j;
    return preso;
}

int VerticePresoSelezioneForo(const StatoArmature& a, double x, double y, double toll) {
    int preso = 0;
    const auto vicino = [&](double vx, double vy) { return std::abs(x - vx) <= toll && std::abs(y - vy) <= toll; };
    const int i = a.FerroSel, b = a.StaffaSel;
    if (a.TipoSelezione == "Long" && i >= 1 && i <= a.NumFerri && i <= a.Ferri.Capacita()) {
        for (int j = 1; j <= a.Ferri.NumVertici(i) && j <= a.Ferri.VerticiMax(); ++j)
            if (vicino(a.Ferri.XVertice(i, j), a.Ferri.YVertice(i, j))) preso = j;
    } else if (a.TipoSelezione == "Staf" && b >= 1 && b <= a.NumStaffe && b <= a.Staffe.Capacita()) {
        for (int j = 1; j <= a.Staffe.NumVerticiBlocco(b) && j <= 4; ++j)
            if (vicino(a.Staffe.XVerticeBlocco(b, j), a.Staffe.YVerticeBlocco(b, j))) preso = j;
    }
    return preso;
}

std::vector<int> PulsantiSelezioneForo(std::string_view tipo) {
    if (tipo == "Long") return {9, 15, 16, 21, 26};
    if (tipo == "Staf") return {3, 8, 9, 15, 16, 18, 19};
    return {};
}

EffettoPulsante EffettoPulsanteBarraForo(int indice, std::string_view tipo) {
    const auto una = [&](const char* barra, const char* blocco) {
        const char* p = tipo == "Long" ? barra : tipo == "Staf" ? blocco : nullptr;
        return p ? EffettoPulsante{AzioneBarra::Parola, p} : EffettoPulsante{};
    };
    switch (indice) {
        case 1: return {AzioneBarra::Carica, {}};
        case 2: return {AzioneBarra::Salva, {}};
        case 8: return una(nullptr, "Staf_AllineaCopriFe");
        case 9: return una("Long_AllineaAssiPil", "Staf_AllineaFiloPil");
        case 10: return una("Long_CentraAppog", nullptr);
        case 15: return una("Long_AumentaFi", "Staf_AumentaFi");
        case 16: return una("Long_DiminuisceFi", "Staf_DiminuisceFi");
        case 18: return una(nullptr, "Staf_AumentaPasso");
        case 19: return una(nullptr, "Staf_DiminuiscePasso");
        case 21: return {AzioneBarra::Parola, "Long_Elimina"};
        case 26: return {AzioneBarra::Parola, "Long_Duplica"};
        case 28: return {AzioneBarra::AggiornaCalcoli, {}};
        default: return {};
    }
}

TrascinamentoForo InizioTrascinamentoForo(const StatoArmature& a, double x, double y, const TrascinamentoForo& prima) {
    TrascinamentoForo t;
    t.x = x, t.y = y;
    t.x_etichetta = prima.x_etichetta, t.y_etichetta = prima.y_etichetta;
    t.x_pos = prima.x_pos, t.y_pos = prima.y_pos;
    const FerriLongTab& f = a.Ferri;
    const StaffeTab& s = a.Staffe;
    const std::string_view tipo = a.TipoSelezione;
    const int i = a.FerroSel, b = a.StaffaSel;
    const bool ferro = i >= 1 && i <= f.Capacita() && (tipo == "Long" || tipo == "LabFer" || tipo == "LabPos");
    const bool blocco = tipo == "Staf" && b >= 1 && b <= s.Capacita();
    // The count label: where this window draws it for a bar of four vertices.
    const auto etichetta_ferro = [&] {
        if (f.NumVertici(i) == 4) {
            t.x_etichetta = f.XEtichettaFe1(i), t.y_etichetta = f.YEtichettaFe1(i);
        } else {
            t.x_etichetta = f.XEtichettaFi(i), t.y_etichetta = f.YEtichettaFi(i);
        }
    };
    if (ferro && tipo == "Long") {
        t.vertici = std::min(f.NumVertici(i), 6);
        for (int j = 1; j <= t.vertici && j <= f.VerticiMax(); ++j) t.xv[j] = f.XVertice(i, j), t.yv[j] = f.YVertice(i, j);
        etichetta_ferro();
        t.x_pos = f.XEtichettaPos(i), t.y_pos = f.YEtichettaPos(i);
    } else if (ferro && tipo == "LabFer") {
        etichetta_ferro();
    } else if (ferro && tipo == "LabPos") {
        t.x_etichetta = f.XEtichettaPos(i), t.y_etichetta = f.YEtichettaPos(i);
    } else if (blocco) {
        t.vertici = std::min(s.NumVerticiBlocco(b), 4);
        for (int j = 1; j <= t.vertici; ++j) t.xv[j] = s.XVerticeBlocco(b, j), t.yv[j] = s.YVerticeBlocco(b, j);
        t.x_etichetta = s.XEtichettaBlocco(b), t.y_etichetta = s.YEtichettaBlocco(b);
        t.x_pos = s.XEtichettaPosBlocco(b), t.y_pos = s.YEtichettaPosBlocco(b);
    }
    return t;
}

}  // namespace dunor
