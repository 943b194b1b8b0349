#include "modules/sections/window/file_sezione.h"

#include <algorithm>
#include <cmath>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {
namespace {

// A field read: a whole number, flag or list index (a 16-bit whole number: error 6 beyond it);
// an empty line is 0.
int Campo(rt::TextFileReader& f) { return rt::cint(f.read_number()); }
std::string Riga(rt::TextFileReader& f) { return f.read_line(); }
std::string RigaPulita(rt::TextFileReader& f) { return rt::trim(f.read_line()); }
// A line read of a value that may carry decimals, with either separator.
double Decimale(rt::TextFileReader& f) { return f.read_decimal(); }
// A single-precision value: error 6 where it would become an infinity.
float Singolo(rt::TextFileReader& f) { return rt::csng(f.read_decimal()); }

// A count of things that follow in the file, `righe` lines each: a file cannot hold more of
// them than it has lines left, and the count is refused before anything is sized by it.
int Conteggio(const rt::TextFileReader& f, int n, int righe, const char* cosa) {
    if (n < 0) rt::raise(rt::kSubscript, std::string(cosa) + " " + std::to_string(n) + " below 0");
    if (static_cast<std::size_t>(n) * static_cast<std::size_t>(righe) > f.lines_left())
        rt::raise(rt::kPastEndOfFile, std::string(cosa) + " " + std::to_string(n) + " in \"" + f.path().string() +
                                          "\", which has " + std::to_string(f.lines_left()) + " lines left");
    return n;
}

void ScriviFerri(rt::TextFileWriter& f, const StratoFerri& s, int n) {
    for (int i = 1; i <= n; ++i) {
        const bool c = i <= s.AscissaFerro.ubound() && i >= s.AscissaFerro.lbound();
        f.write_number(c ? s.AscissaFerro(i) : 0.0);
        f.write_number(c ? s.OrdinataFerro(i) : 0.0);
    }
}

// The layer's arrays hold the four counts of both modes (each a 16-bit count, so their sum is
// bounded); the bars of the file's mode follow, two lines each.
void LeggiFerri(rt::TextFileReader& f, StratoFerri& s, int dimensione, int n) {
    Conteggio(f, n, 2, "bar count");
    s.Dimensiona(std::max(dimensione, n));
    for (int i = 1; i <= n; ++i) {
        s.AscissaFerro(i) = Decimale(f);
        s.OrdinataFerro(i) = Decimale(f);
    }
}

}  // namespace

void ScriviFileSezione(const DatiSezione& d, rt::TextFileWriter& f) {
    f.write_number(d.MetodoVerifica);
    f.write_line(d.ChiaveProfilo);
    f.write_line(d.TipoVerifica);
    for (int v : {d.BloccaArmature, d.ModoTensioniSez, d.SnapAttivo, d.GrigliaAttiva, d.CoordinateVertici,
                  d.EllisseInerzia, d.LunghezzaLati, d.OrthoAttivo, d.DiagrammaTensioni, d.NoccioloCentrale,
                  d.AzioniFlettenti, d.EscludiFerri, d.Parziale})
        f.write_number(v);
    f.write_number(d.PassoSnap);
    f.write_number(d.SogliaLati);
    for (int v : {d.FiUnicoInf, d.FiUnicoSup, d.PresenzaSbalzo, d.LatoFuoco[0], d.LatoFuoco[1], d.LatoFuoco[2],
                  d.LatoFuoco[3], d.ResFuoco, d.TipoLegnoSL, d.ControlloQualita, d.CategoriaQacc, d.IndFiInfMin,
                  d.IndFiSupMin, d.IndFiInf1, d.IndFiSup1, d.IndFiInf2, d.IndFiSup2, d.IndiceCategoria,
                  d.IndiceLegnoTA, d.IndiceAccTA, d.IndiceAccSL, d.VincoliXY, d.VincoliXZ, d.ModoFerriInf,
                  d.ModoFerriSup})
        f.write_number(v);
    for (double v : {d.AreaFeInf, d.AreaFeSup, d.CopriferroInf, d.CopriferroSup}) f.write_number(v);
    for (int v : {d.NumFeInf1, d.NumFeInf2, d.NumFeSup1, d.NumFeSup2, d.NumFeAreaInf1, d.NumFeAreaInf2,
                  d.NumFeAreaSup1, d.NumFeAreaSup2})
        f.write_number(v);
    ScriviFerri(f, d.FerriInf, FerriNelFile(d.ModoFerriInf, d.NumFeInf1, d.NumFeInf2, d.NumFeAreaInf1, d.NumFeAreaInf2));
    ScriviFerri(f, d.FerriSup, FerriNelFile(d.ModoFerriSup, d.NumFeSup1, d.NumFeSup2, d.NumFeAreaSup1, d.NumFeAreaSup2));
    f.write_number(static_cast<int>(d.Poligono.size()));
    for (const auto& p : d.Poligono) {
        f.write_number(p.x);
        f.write_number(p.y);
    }
    f.write_line(d.Materiale);
    f.write_line(d.TipoAcciaio);
    for (int v : {d.TipoLaminazione, d.ProfiloCavo, d.ClasseSpessore, d.ClasseServizio}) f.write_number(v);
    f.write_line(d.ClasseDurataCarico);
    f.write_line(d.TestoKmod);
    f.write_line(d.TestoLoy);
    f.write_line(d.TestoLoz);
    f.write_number(d.PresenzaFori);
    f.write_line(d.TestoNumFori);
    f.write_line(d.TestoFiFori);
    f.write_number(d.IndiceKc);
    f.write_line(d.TestoMsx);
    f.write_line(d.TestoMdx);
    f.write_line(d.TestoFattoreKc);
    for (int v : {d.MontantiAppoggio, d.IrrigiditoriTrasv, d.IrrigiditoriLong, d.NumIrrigiditoriLong}) f.write_number(v);
    for (const auto* t : {&d.TestoLuceTrave, &d.TestoDistMontanti, &d.TestoSpessIrrigTrasv, &d.TestoDistTraIrrig,
                          &d.TestoMInerziaIrrig})
        f.write_line(*t);
    f.write_line(d.TipoSezione);
    const auto& p = d.Profilato;
    for (float v : {p.Altezza, p.SpessoreAlaSup, p.SpessoreAlaInf, p.SpessoreAnima, LarghezzaAlaSup(p),
                    LarghezzaAlaInf(p), p.Base, p.RaggioRaccordo, RaggioRaccordoAla(p), RaggioRaccordoAnima(p)})
        f.write_number(v);
    const auto& l = d.Lamiera;
    for (float v : {l.LarghezzaIrrigSup, l.LarghezzaFondoIrrigSup, l.ProfonditaIrrigSup, l.LarghezzaIrrigInf,
                    l.LarghezzaFondoIrrigInf, l.ProfonditaIrrigInf})
        f.write_number(v);
    f.write_number(l.NumIrrigSup);
    f.write_number(l.NumIrrigInf);
    f.write_number(l.NumIrrigAnima);
    if (l.NumIrrigAnima > 0)
        for (float v : {l.PosIrrigAnima1, l.LunghezzaIrrigAnima1, l.ProfonditaIrrigAnima1}) f.write_number(v);
    if (l.NumIrrigAnima > 1)
        for (float v : {l.PosIrrigAnima2, l.LunghezzaIrrigAnima2, l.ProfonditaIrrigAnima2}) f.write_number(v);
    f.write_number(l.FormaIrrig);
    f.write_number(d.NumElementiProf);
    for (int i = 1; i <= d.NumElementiProf - 1; ++i) {
        const bool c = !d.ProfiloChiuso && i >= p.NomiPiatti.lbound() && i <= p.NomiPiatti.ubound();
        f.write_line(c ? p.NomiPiatti(i) : std::string());
    }
    for (int i = 0; i < kNumCampi; ++i) f.write_line(TestoCasella(i, d.ValoriDati[i]));
    // What the checks read of the profile, whatever its family.
    f.write_line(kMarcaCostanti);
    f.write_line(p.Nome);
    for (float v : {p.SpessoreAla, p.SpessoreAlaBordo, p.PendenzaAla, SpessoreAnimaSin(p), SpessoreAnimaDes(p)})
        f.write_number(v);
    for (double v : {p.AreaProfilo, p.ModuloPlasticoY, p.ModuloPlasticoZ, p.CostanteTorsione,
                     p.CostanteIngobbamento, PosBaricentroY(p), PosBaricentroZ(p), p.CostanteAgg1, p.CostanteAgg2})
        f.write_number(v);
    f.write_number(NumeroLati(p));
}

DatiSezione LeggiFileSezione(rt::TextFileReader& f) {
    DatiSezione d;
    d.MetodoVerifica = rt::cint(rt::fix(rt::val(RigaPulita(f))));
    d.ChiaveProfilo = Riga(f);
    d.TipoVerifica = RigaPulita(f);
    for (int* v : {&d.BloccaArmature, &d.ModoTensioniSez, &d.SnapAttivo, &d.GrigliaAttiva, &d.CoordinateVertici,
                   &d.EllisseInerzia, &d.LunghezzaLati, &d.OrthoAttivo, &d.DiagrammaTensioni, &d.NoccioloCentrale,
                   &d.AzioniFlettenti, &d.EscludiFerri, &d.Parziale})
        *v = Campo(f);
    d.PassoSnap = Decimale(f);
    d.SogliaLati = Decimale(f);
    for (int* v : {&d.FiUnicoInf, &d.FiUnicoSup, &d.PresenzaSbalzo, &d.LatoFuoco[0], &d.LatoFuoco[1],
                   &d.LatoFuoco[2], &d.LatoFuoco[3], &d.ResFuoco, &d.TipoLegnoSL, &d.ControlloQualita,
                   &d.CategoriaQacc, &d.IndFiInfMin, &d.IndFiSupMin, &d.IndFiInf1, &d.IndFiSup1, &d.IndFiInf2,
                   &d.IndFiSup2, &d.IndiceCategoria, &d.IndiceLegnoTA, &d.IndiceAccTA, &d.IndiceAccSL,
                   &d.VincoliXY, &d.VincoliXZ, &d.ModoFerriInf, &d.ModoFerriSup})
        *v = Campo(f);
    for (double* v : {&d.AreaFeInf, &d.AreaFeSup, &d.CopriferroInf, &d.CopriferroSup}) *v = Decimale(f);
    for (int* v : {&d.NumFeInf1, &d.NumFeInf2, &d.NumFeSup1, &d.NumFeSup2, &d.NumFeAreaInf1, &d.NumFeAreaInf2,
                   &d.NumFeAreaSup1, &d.NumFeAreaSup2})
        *v = Campo(f);
    for (int n : {d.NumFeInf1, d.NumFeInf2, d.NumFeSup1, d.NumFeSup2, d.NumFeAreaInf1, d.NumFeAreaInf2,
                  d.NumFeAreaSup1, d.NumFeAreaSup2})
        if (n < 0) rt::raise(rt::kSubscript, "bar count " + std::to_string(n) + " below 0");
    LeggiFerri(f, d.FerriInf, d.NumFeInf1 + d.NumFeInf2 + d.NumFeAreaInf1 + d.NumFeAreaInf2,
               FerriNelFile(d.ModoFerriInf, d.NumFeInf1, d.NumFeInf2, d.NumFeAreaInf1, d.NumFeAreaInf2));
    LeggiFerri(f, d.FerriSup, d.NumFeSup1 + d.NumFeSup2 + d.NumFeAreaSup1 + d.NumFeAreaSup2,
               FerriNelFile(d.ModoFerriSup, d.NumFeSup1, d.NumFeSup2, d.NumFeAreaSup1, d.NumFeAreaSup2));
    const int nv = Conteggio(f, Campo(f), 2, "vertex count");
    for (int i = 0; i < nv; ++i) {
        const double x = Decimale(f);
        const double y = Decimale(f);
        d.Poligono.push_back({x, y});
    }
    d.Materiale = RigaPulita(f);
    d.TipoAcciaio = RigaPulita(f);
    for (int* v : {&d.TipoLaminazione, &d.ProfiloCavo, &d.ClasseSpessore, &d.ClasseServizio}) *v = Campo(f);
    d.ClasseDurataCarico = Riga(f);
    d.TestoKmod = RigaPulita(f);
    d.TestoLoy = RigaPulita(f);
    d.TestoLoz = RigaPulita(f);
    d.PresenzaFori = Campo(f);
    d.TestoNumFori = RigaPulita(f);
    d.TestoFiFori = RigaPulita(f);
    d.IndiceKc = Campo(f);
    d.TestoMsx = RigaPulita(f);
    d.TestoMdx = RigaPulita(f);
    d.TestoFattoreKc = RigaPulita(f);
    for (int* v : {&d.MontantiAppoggio, &d.IrrigiditoriTrasv, &d.IrrigiditoriLong, &d.NumIrrigiditoriLong}) *v = Campo(f);
    for (auto* t : {&d.TestoLuceTrave, &d.TestoDistMontanti, &d.TestoSpessIrrigTrasv, &d.TestoDistTraIrrig,
                    &d.TestoMInerziaIrrig})
        *t = RigaPulita(f);
    d.TipoSezione = RigaPulita(f);
    auto& p = d.Profilato;
    for (float* v : {&p.Altezza, &p.SpessoreAlaSup, &p.SpessoreAlaInf, &p.SpessoreAnima, &p.BaseAlaSup,
                     &p.BaseAlaInf, &p.Base, &p.RaggioRaccordo, &p.RaggioEstremita, &p.RaggioEstremita2})
        *v = Singolo(f);
    d.ProfiloChiuso = NormalizzaProfiloCavo(d.TipoSezione, p);
    auto& l = d.Lamiera;
    for (float* v : {&l.LarghezzaIrrigSup, &l.LarghezzaFondoIrrigSup, &l.ProfonditaIrrigSup, &l.LarghezzaIrrigInf,
                     &l.LarghezzaFondoIrrigInf, &l.ProfonditaIrrigInf})
        *v = Singolo(f);
    l.NumIrrigSup = Campo(f);
    l.NumIrrigInf = Campo(f);
    l.NumIrrigAnima = Campo(f);
    if (l.NumIrrigAnima > 0)
        for (float* v : {&l.PosIrrigAnima1, &l.LunghezzaIrrigAnima1, &l.ProfonditaIrrigAnima1}) *v = Singolo(f);
    if (l.NumIrrigAnima > 1)
        for (float* v : {&l.PosIrrigAnima2, &l.LunghezzaIrrigAnima2, &l.ProfonditaIrrigAnima2}) *v = Singolo(f);
    l.FormaIrrig = Campo(f);
    d.NumElementiProf = Campo(f);
    if (d.NumElementiProf > 1) {
        Conteggio(f, d.NumElementiProf - 1, 1, "plate names");
        p.NomiPiatti.redim(1, d.NumElementiProf - 1);
        for (int i = 1; i <= d.NumElementiProf - 1; ++i) p.NomiPiatti(i) = RigaPulita(f);
    }
    for (int i = 0; i < kNumCampi; ++i) {
        double v = Decimale(f);
        if (i == 18) v = std::abs(v);
        if (i >= 32) v = rt::csng(v);
        d.ValoriDati[i] = v;
    }
    // The profile constants, when the file has them; an older file ends with the empty
    // module-options line instead.
    if (!f.at_end() && f.read_line() == kMarcaCostanti) {
        p.Nome = f.read_line();
        for (float* v : {&p.SpessoreAla, &p.SpessoreAlaBordo, &p.PendenzaAla, &p.DimensioneAgg1, &p.DimensioneAgg2})
            *v = Singolo(f);
        for (double* v : {&p.AreaProfilo, &p.ModuloPlasticoY, &p.ModuloPlasticoZ, &p.CostanteTorsione,
                          &p.CostanteIngobbamento, &p.BaricentroY, &p.BaricentroX, &p.CostanteAgg1, &p.CostanteAgg2})
            *v = Decimale(f);
        p.CodiceFamiglia = static_cast<std::int16_t>(Campo(f));
        d.ProfiloChiuso = NormalizzaProfiloCavo(d.TipoSezione, p, false);
    }
    return d;
}

}  // namespace dunor::sez
