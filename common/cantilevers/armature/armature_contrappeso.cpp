#include "common/cantilevers/armature/armature_contrappeso.h"

#include <algorithm>
#include <cmath>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "common/bars/righe_ferri.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

double segmento(const FerriLongTab& f, int i, int k) {
    return std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
}

}  // namespace

double LunghezzaTaglioFerro(const FerriLongTab& f, int i) {
    // Whole cm, halves to even, as each figure is written on the sheet.
    const auto cm = [](double x) { return std::nearbyint(x); };
    double totale = cm(f.LancSin(i)) + cm(f.LancDes(i)) + cm(EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i))) +
                    cm(EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i)));
    for (int k = 1; k < f.NumVertici(i); ++k) totale += cm(segmento(f, i, k));
    return totale;
}

double LunghezzaEtichettaFerro(FerriLongTab& f, int i) {
    double poligono = 0;
    for (int k = 1; k < f.NumVertici(i); ++k) poligono += segmento(f, i, k);
    f.LunghezzaFerro(i) = poligono;
    const double totale = LunghezzaTaglioFerro(f, i);
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), totale);
    return totale;
}

std::string CampioneEtichetta(double lunghezza) {
    return "2f10   L=" + rt::format_number(lunghezza, "0");
}

double FerroDirittoPiegato(FerriLongTab& f, int i, double x1, double x2, double y, double gamba, int fi) {
    f.NumVertici(i) = 2;
    f.XVertice(i, 1) = x1;
    f.XVertice(i, 2) = x2;
    f.YVertice(i, 1) = f.YVertice(i, 2) = y;
    f.NumFerriGruppo(i) = 1;
    f.Diametro(i) = fi;
    f.LancSin(i) = f.LancDes(i) = 0;
    f.EstremoSin(i) = f.EstremoDes(i) = gamba < 0 ? 270 : 90;
    f.DeltaXSin(i) = f.DeltaXDes(i) = 0;
    f.DeltaYSin(i) = f.DeltaYDes(i) = gamba;
    return LunghezzaEtichettaFerro(f, i);
}

void EtichetteFerroDiritto(FerriLongTab& f, int i, double lunghezza, double h, double s, double fp, double ff) {
    const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), y1 = f.YVertice(i, 1);
    f.XEtichettaPos(i) = x1 + 3;
    f.YEtichettaPos(i) = y1 + fp * h * s;
    const double caratteri = static_cast<double>(CampioneEtichetta(lunghezza).size());
    f.XEtichettaFi(i) = (x1 + x2) / 2 - s * caratteri / 2;
    f.YEtichettaFi(i) = y1 + ff * h * s;
}

double RigaFerroSuperiore(double r0, int k, double La, double base) { return r0 - (k - 1) * (base + La / 2); }

double RigaFerroInferiore(double r0, int n_sup, int k, double La, double base) {
    const double ultima = n_sup > 0 ? RigaFerroSuperiore(r0, n_sup, La, base) : r0;
    return ultima - 2 * La - 20 - (k - 1) * (base + La / 2);
}

int BloccoStaffeContrappeso(StatoArmature& a, int j, const BloccoContrappeso& b) {
    StaffeTab& s = a.Staffe;
    // The block's number as the row holds it before it is written: 0 in a table just sized.
    a.TipoSelezione = "Staf";
    a.StaffaSel = s.NumPosizioneBlocco(j);
    EtichetteInizialiBlocco(s, j);
    s.TipoBlocco(j) = "centro";
    s.NumPosizioneBlocco(j) = j;
    s.NumVerticiBlocco(j) = 4;
    s.ColoreStaffe(j) = 4;
    s.SpessoreStaffe(j) = 2;
    s.ColoreContornoBlocco(j) = 8;
    s.FiBloc(j) = b.diametro;
    s.BracBloc(j) = 2;
    s.AltezzaBlocco(j) = b.altezza;
    s.LancStaf(j) = b.gancio;
    s.ChiusuraStaf(j) = 135;
    const double alto = b.y0 - b.copriferro, basso = alto - b.altezza;
    s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = b.x0 + b.inizio;
    s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = b.x0 + b.fine;
    s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 2) = alto;
    s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 4) = basso;
    s.Lbloc(j) = b.fine - b.inizio;
    s.XEtichettaPosBlocco(j) = b.x0 + b.inizio;
    s.YEtichettaPosBlocco(j) = alto + b.h;
    s.PasBloc(j) = b.passo;
    const int n = NumeroStaffe(s.Lbloc(j), b.passo);
    s.TestoBlocco(j) = std::to_string(n) + " " + std::string(rt::kDiameterSign) + std::to_string(s.FiBloc(j)) + "/" +
                       TestoNumero(b.passo) + "\"";
    s.MostraPosStaf(j) = 0;
    s.MostraNumSt(j) = s.MostraLstaf(j) = s.MostraQuoteStaf(j) = 1;
    return n;
}

double FondoFerri(const FerriLongTab& f, int n) {
    double fondo = 0;
    bool primo = true;
    for (int i = 1; i <= std::min(n, f.Capacita()); ++i)
        for (int k = 1; k <= f.NumVertici(i); ++k) {
            double y = f.YVertice(i, k);
            if (k == 1) y += std::min(0.0, f.DeltaYSin(i));
            if (k == f.NumVertici(i)) y += std::min(0.0, f.DeltaYDes(i));
            fondo = primo ? y : std::min(fondo, y);
            primo = false;
        }
    return fondo;
}

}  // namespace dunor
