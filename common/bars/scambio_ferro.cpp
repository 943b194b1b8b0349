#include "common/bars/scambio_ferro.h"

#include <cstddef>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

struct Riga {
    double x1, xn;
    bool x1_qualsiasi, xn_qualsiasi;
    int lp, rif;
};

std::vector<Riga> Ordinarie(const CampataScambio& c) {
    const double XA = c.XA, L = c.L, Lp = c.Lp, Ln = c.Ln, F = XA + L;
    return {
        {XA, F, false, false, 0, -1},
        {XA, F + Ln / 2, false, false, 4, 0},
        {XA - Lp / 2, F, false, false, 4, 1},
        {XA - Lp / 2, F + Ln / 2, false, false, 5, -1},
        {XA, XA + L / 2, false, false, 1, 0},
        {XA + L / 2, F, false, false, 1, 1},
        {XA, XA + 2 * L / 3, false, false, 2, 0},
        {XA + L / 3, F, false, false, 2, 1},
        {XA, XA + 3 * L / 4, false, false, 3, 0},
        {XA + L / 4, F, false, false, 3, 1},
        {XA, F + Ln / 3, false, false, 6, 0},
        {XA - Lp / 3, F, false, false, 6, 1},
        {XA - Lp / 3, F + Ln / 3, false, false, 7, -1},
        {XA, F + Ln / 4, false, false, 8, 0},
        {XA - Lp / 4, F, false, false, 8, 1},
        {XA - Lp / 4, F + Ln / 4, false, false, 9, -1},
        {XA, 0, false, true, -1, 0},
        {0, F, true, false, -1, 1},
    };
}

std::vector<Riga> Molle(const CampataScambio& c) {
    const double XA = c.XA, L = c.L, Lp = c.Lp, Ln = c.Ln, F = XA + L;
    return {
        {F, F, false, false, 0, 0},           {XA, XA, false, false, 0, 1},
        {F + Ln / 2, F, false, false, 1, 0},  {XA - Lp / 2, XA, false, false, 1, 1},
        {F + Ln / 3, F, false, false, 2, 0},  {XA - Lp / 3, XA, false, false, 2, 1},
        {F + Ln / 4, F, false, false, 3, 0},  {XA - Lp / 4, XA, false, false, 3, 1},
    };
}

bool Trova(const std::vector<Riga>& righe, double x1, double xn, std::pair<int, int>& p) {
    for (const auto& r : righe)
        if ((r.x1_qualsiasi || r.x1 == x1) && (r.xn_qualsiasi || r.xn == xn)) {
            p = {r.lp, r.rif};
            return true;
        }
    return false;
}

bool Applica(const std::vector<Riga>& righe, std::pair<int, int> p, double& x1, double& xn) {
    for (const auto& r : righe)
        if (r.lp == p.first && r.rif == p.second) {
            if (!r.x1_qualsiasi) x1 = r.x1;
            if (!r.xn_qualsiasi) xn = r.xn;
            return true;
        }
    return false;
}

bool Molla(std::string_view tipo) { return tipo.substr(0, 4) == "mol_"; }

constexpr double kSin[] = {0, 180, 225, 135, 270, 90, 2700, 900};
constexpr double kDes[] = {0, 0, 315, 45, 270, 90, 270180, 90180};

}  // namespace

std::pair<int, int> LunghezzaPrincipale(std::string_view tipo, double x1, double xn, const CampataScambio& c) {
    std::pair<int, int> p{-1, -1};
    if (!(c.solo_molle && Molla(tipo))) Trova(Ordinarie(c), x1, xn, p);
    if (Molla(tipo)) Trova(Molle(c), x1, xn, p);
    return p;
}

bool RiposizionaEstremi(std::string_view tipo, std::pair<int, int> scelta, const CampataScambio& c, double& x1,
                        double& xn) {
    bool fatto = !(c.solo_molle && Molla(tipo)) && Applica(Ordinarie(c), scelta, x1, xn);
    if (Molla(tipo)) fatto = Applica(Molle(c), scelta, x1, xn) || fatto;
    return fatto;
}

int IndiceEstremoSin(double codice) {
    for (int k = 1; k <= 7; ++k)
        if (kSin[k] == codice) return k;
    return 0;
}
int IndiceEstremoDes(double codice) {
    for (int k = 1; k <= 7; ++k)
        if (kDes[k] == codice) return k;
    return 0;
}
double CodiceEstremoSin(int indice, double attuale) { return indice >= 1 && indice <= 7 ? kSin[indice] : attuale; }
double CodiceEstremoDes(int indice, double attuale) { return indice >= 1 && indice <= 7 ? kDes[indice] : attuale; }

int NumeroFerriDaTesto(std::string_view testo) {
    const auto p = testo.find('+');
    return static_cast<int>(rt::val(testo.substr(0, p)));
}

RitornoFerro IngressoFerro(const FerriLongTab& f, int i, const CampataScambio& c) {
    RitornoFerro r;
    r.NumFer = std::to_string(f.NumFerriGruppo(i));
    r.Fi = f.Diametro(i);
    const int nv = f.NumVertici(i);
    r.XVertici.assign(static_cast<std::size_t>(nv + 1), 0.0);
    r.YVertici.assign(static_cast<std::size_t>(nv + 1), 0.0);
    for (int k = 1; k <= nv; ++k) {
        r.XVertici[static_cast<std::size_t>(k)] = f.XVertice(i, k);
        r.YVertici[static_cast<std::size_t>(k)] = f.YVertice(i, k);
    }
    if (nv >= 1) r.Lprinc = LunghezzaPrincipale(f.TipoFerro(i).str(), f.XVertice(i, 1), f.XVertice(i, nv), c);
    r.EstremSin = IndiceEstremoSin(f.EstremoSin(i));
    r.EstremDes = IndiceEstremoDes(f.EstremoDes(i));
    r.LancSin = f.LancSin(i), r.LancDes = f.LancDes(i);
    r.DeltXsin = f.DeltaXSin(i), r.DeltXdes = f.DeltaXDes(i), r.DeltYsin = f.DeltaYSin(i), r.DeltYdes = f.DeltaYDes(i);
    return r;
}

bool RitornoDialogoFerro(FerriLongTab& f, int i, const CampataScambio& c, const RitornoFerro& r) {
    const int nv = f.NumVertici(i);
    if (nv < 1 || static_cast<int>(r.XVertici.size()) < nv + 1 || static_cast<int>(r.YVertici.size()) < nv + 1)
        return false;
    f.NumFerriGruppo(i) = NumeroFerriDaTesto(r.NumFer);
    f.Diametro(i) = r.Fi;
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
    for (int k = 1; k <= nv; ++k) {
        f.XVertice(i, k) = r.XVertici[static_cast<std::size_t>(k)];
        f.YVertice(i, k) = r.YVertici[static_cast<std::size_t>(k)];
    }
    double a1 = f.XVertice(i, 1), an = f.XVertice(i, nv);
    if (RiposizionaEstremi(f.TipoFerro(i).str(), r.Lprinc, c, a1, an)) {
        f.XVertice(i, 1) = a1;
        f.XVertice(i, nv) = an;
    }
    const double dx = r.XVertici[1] - x1, dy = r.YVertici[1] - y1;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + dx;
    f.YEtichettaPos(i) = f.YEtichettaPos(i) + dy;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + dx;
    f.YEtichettaFi(i) = f.YEtichettaFi(i) + dy;
    f.EstremoSin(i) = CodiceEstremoSin(r.EstremSin, f.EstremoSin(i));
    f.EstremoDes(i) = CodiceEstremoDes(r.EstremDes, f.EstremoDes(i));
    f.LancSin(i) = r.LancSin, f.LancDes(i) = r.LancDes;
    f.DeltaXSin(i) = r.DeltXsin, f.DeltaXDes(i) = r.DeltXdes, f.DeltaYSin(i) = r.DeltYsin, f.DeltaYDes(i) = r.DeltYdes;
    return true;
}

// ---- the exchange area ------------------------------------------------------------------------

void FerroVersoDialogo(const FerriLongTab& f, int i, const RitornoFerro& in, StatoDialogoFerri& x) {
    x.FeDlg_FontNamePos = rt::trim(f.FontPosNome(i).str());
    x.FeDlg_FontSizePos = f.FontPosDim(i);
    x.FeDlg_ColorPos = f.FontPosColore(i);
    x.FeDlg_BoldPos = f.FontPosGrassetto(i), x.FeDlg_ItalicPos = f.FontPosCorsivo(i);
    x.FeDlg_UnderlinePos = f.FontPosSottolineato(i);
    x.FeDlg_FontNameFi = rt::trim(f.FontFiNome(i).str());
    x.FeDlg_FontSizeFi = f.FontFiDim(i);
    x.FeDlg_ColorFi = f.FontFiColore(i);
    x.FeDlg_BoldFi = f.FontFiGrassetto(i), x.FeDlg_ItalicFi = f.FontFiCorsivo(i);
    x.FeDlg_UnderlineFi = f.FontFiSottolineato(i);
    x.FeDlg_FontNameQuo = rt::trim(f.FontQuoNome(i).str());
    x.FeDlg_FontSizeQuo = f.FontQuoDim(i);
    x.FeDlg_ColorQuo = f.FontQuoColore(i);
    x.FeDlg_BoldQuo = f.FontQuoGrassetto(i), x.FeDlg_ItalicQuo = f.FontQuoCorsivo(i);
    x.FeDlg_UnderlineQuo = f.FontQuoSottolineato(i);
    x.FeDlg_MostraPos = f.MostraPos(i);
    x.FeDlg_MostraNumFe = f.MostraNumFe(i);
    x.FeDlg_MostraLtot = f.MostraLtot(i);
    x.FeDlg_MostraQuote = f.MostraQuote(i);
    x.FeDlg_NumFer = NumeroFerriDaTesto(in.NumFer);
    x.FeDlg_Fi = in.Fi;
    const int nv = f.NumVertici(i);
    x.FeDlg_NumVertici = nv;
    x.FeDlg_XVertici.redim(1, nv);
    x.FeDlg_YVertici.redim(1, nv);
    for (int k = 1; k <= nv && k < static_cast<int>(in.XVertici.size()) && k < static_cast<int>(in.YVertici.size()); ++k) {
        x.FeDlg_XVertici(k) = in.XVertici[static_cast<std::size_t>(k)];
        x.FeDlg_YVertici(k) = in.YVertici[static_cast<std::size_t>(k)];
    }
    x.FeDlg_Lprinc = in.Lprinc.first;
    x.FeDlg_RifLprinc = in.Lprinc.second;
    x.FeDlg_EstremSin = in.EstremSin;
    x.FeDlg_EstremDes = in.EstremDes;
    x.FeDlg_LancSin = in.LancSin, x.FeDlg_LancDes = in.LancDes;
    x.FeDlg_DeltXsin = in.DeltXsin, x.FeDlg_DeltXdes = in.DeltXdes;
    x.FeDlg_DeltYsin = in.DeltYsin, x.FeDlg_DeltYdes = in.DeltYdes;
}

void CampateVersoDialogo(StatoDialogoFerri& x, StatoArmature& a, int campata, const std::vector<double>& XA, int n,
                         const std::vector<std::string>& codici) {
    x.FeDlg_CampataCorrente = campata;
    x.FeDlg_XInizioCampata.redim(0, n + 1);
    for (int k = 1; k <= n + 1; ++k)
        x.FeDlg_XInizioCampata(k) = k < static_cast<int>(XA.size()) ? XA[static_cast<std::size_t>(k)] : 0.0;
    a.CodiciPosFerri.redim(1, a.NumFerri);
    for (int k = 1; k <= a.NumFerri; ++k)
        a.CodiciPosFerri(k) = k < static_cast<int>(codici.size()) ? codici[static_cast<std::size_t>(k)] : std::string();
}

RitornoFerro RitornoDaDialogo(const StatoDialogoFerri& x, int nv) {
    RitornoFerro r;
    r.NumFer = std::to_string(x.FeDlg_NumFer);
    r.Fi = static_cast<int>(x.FeDlg_Fi);
    r.XVertici.assign(static_cast<std::size_t>(nv + 1), 0.0);
    r.YVertici.assign(static_cast<std::size_t>(nv + 1), 0.0);
    const auto& X = x.FeDlg_XVertici;
    const auto& Y = x.FeDlg_YVertici;
    for (int k = 1; k <= nv && k <= x.FeDlg_NumVertici; ++k) {
        if (k < X.lbound() || k > X.ubound() || k < Y.lbound() || k > Y.ubound()) break;
        r.XVertici[static_cast<std::size_t>(k)] = X(k);
        r.YVertici[static_cast<std::size_t>(k)] = Y(k);
    }
    r.Lprinc = {x.FeDlg_Lprinc, x.FeDlg_RifLprinc};
    r.EstremSin = x.FeDlg_EstremSin, r.EstremDes = x.FeDlg_EstremDes;
    r.LancSin = x.FeDlg_LancSin, r.LancDes = x.FeDlg_LancDes;
    r.DeltXsin = x.FeDlg_DeltXsin, r.DeltXdes = x.FeDlg_DeltXdes;
    r.DeltYsin = x.FeDlg_DeltYsin, r.DeltYdes = x.FeDlg_DeltYdes;
    return r;
}

void StiliDaDialogo(const StatoDialogoFerri& x, FerriLongTab& f, int i) {
    f.FontPosNome(i) = x.FeDlg_FontNamePos;
    f.FontPosDim(i) = x.FeDlg_FontSizePos;
    f.FontPosColore(i) = x.FeDlg_ColorPos;
    f.FontPosGrassetto(i) = x.FeDlg_BoldPos, f.FontPosCorsivo(i) = x.FeDlg_ItalicPos;
    f.FontPosSottolineato(i) = x.FeDlg_UnderlinePos;
    f.FontFiNome(i) = x.FeDlg_FontNameFi;
    f.FontFiDim(i) = x.FeDlg_FontSizeFi;
    f.FontFiColore(i) = x.FeDlg_ColorFi;
    f.FontFiGrassetto(i) = x.FeDlg_BoldFi, f.FontFiCorsivo(i) = x.FeDlg_ItalicFi;
    f.FontFiSottolineato(i) = x.FeDlg_UnderlineFi;
    f.FontQuoNome(i) = x.FeDlg_FontNameQuo;
    f.FontQuoDim(i) = x.FeDlg_FontSizeQuo;
    f.FontQuoColore(i) = x.FeDlg_ColorQuo;
    f.FontQuoGrassetto(i) = x.FeDlg_BoldQuo, f.FontQuoCorsivo(i) = x.FeDlg_ItalicQuo;
    f.FontQuoSottolineato(i) = x.FeDlg_UnderlineQuo;
    f.MostraPos(i) = x.FeDlg_MostraPos;
    f.MostraNumFe(i) = x.FeDlg_MostraNumFe;
    f.MostraLtot(i) = x.FeDlg_MostraLtot;
    f.MostraQuote(i) = x.FeDlg_MostraQuote;
}

}  // namespace dunor
