#include "modules/retaining_wall/analysis/muro_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr int kRigheOpzioni = 22;
constexpr int kRigheCoeff = 35;
constexpr int kRigheSito = ScambioSismico::kSlot;
constexpr int kRigheKh = 5;
// The fewest lines a layer takes: its ten values and one vertex.
constexpr int kRigheMinStrato = 10 + 2;

double numero(rt::TextFileReader& f) { return NumeroEntrambiSeparatori(f.read_line()); }

// An option line as a whole number (its leading number, 0 for none).
int intero(rt::TextFileReader& f) {
    const double v = numero(f);
    if (!(std::fabs(v) < 1e9)) return 0;
    return static_cast<int>(std::lround(v));
}
int interruttore(rt::TextFileReader& f) { return intero(f) == 1 ? 1 : 0; }

std::string dove(const rt::TextFileReader& f) {
    return "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read());
}

// A count line: a whole number within [minimo, massimo], else the file is damaged.
int conteggio(rt::TextFileReader& f, const std::string& riga, const char* nome, int minimo, long long massimo) {
    std::string t = rt::trim(riga);
    std::replace(t.begin(), t.end(), ',', '.');
    const std::optional<double> v = rt::try_number(t, '.');
    if (!v || *v != std::floor(*v) || *v < minimo || *v > static_cast<double>(massimo))
        rt::raise(rt::kInvalidCall, dove(f) + ": " + nome + " reads \"" + riga + "\", not a whole number " +
                                        std::to_string(minimo) + " … " + std::to_string(massimo));
    return static_cast<int>(*v);
}

void servono(const rt::TextFileReader& f, long long righe, const std::string& cosa) {
    if (static_cast<long long>(f.lines_left()) < righe)
        rt::raise(rt::kPastEndOfFile, dove(f) + ": " + cosa + " asks for " + std::to_string(righe) +
                                          " more lines, the file holds " + std::to_string(f.lines_left()));
}

// A box text of a file as the user's box shows it: a number written with the other separator is
// put in the user's notation; anything else stays as read.
std::string testo_casella(const std::string& riga) {
    std::string t = rt::trim(riga);
    if (t.empty() || rt::try_number(t)) return t;
    std::string p = t;
    std::replace(p.begin(), p.end(), ',', '.');
    if (const std::optional<double> v = rt::try_number(p, '.')) return rt::number_text(*v);
    return t;
}

ValoreSismico valore_sito(const std::string& riga) {
    const std::string t = rt::trim(riga);
    if (t.empty()) return {};
    if (const std::optional<double> v = rt::try_number(t)) return *v;
    std::string p = t;
    std::replace(p.begin(), p.end(), ',', '.');
    if (const std::optional<double> v = rt::try_number(p, '.')) return *v;
    return t;
}

void scrivi_coeff(rt::TextFileWriter& f, const CoeffParziali& c) {
    for (int s = 1; s <= 3; ++s)
        for (int p = 0; p < kParametriCoeff - 1; ++p) f.write_number(SerieCoeff(c, p)[s]);
    for (int k = 1; k <= 5; ++k) f.write_number(c.GammaR[k]);
}

void leggi_coeff(rt::TextFileReader& f, CoeffParziali& c) {
    for (int s = 1; s <= 3; ++s)
        for (int p = 0; p < kParametriCoeff - 1; ++p) SerieCoeff(c, p)[s] = numero(f);
    for (int k = 1; k <= 5; ++k) c.GammaR[k] = numero(f);
    ImpostaSetCaratteristico(c);
}

}  // namespace

int RigheCorpoMuro(const DatiMuro& d) {
    int n = kRigheOpzioni + kNumCampiMuro + 3 * d.NumLatiProfilo;
    for (int k = 1; k <= d.NumStrati; ++k) n += 10 + 2 * (d.Strati[k].NumLatiProfiloInf + 1);
    return n + 2 * kRigheCoeff + kRigheSito + kRigheKh;
}

void ScriviCorpoMuro(rt::TextFileWriter& f, const DatiMuro& d) {
    for (int v : {d.MetodoCalcolo, d.ModoTensioni, d.TipoFondazione, d.Normativa, d.IndiceCondAmbientali,
                  d.CondizDrenate, d.Falda, d.IndiceGradoSism, d.IndiceSpintaPassiva, d.GrigliaSecondaria,
                  d.VistaGlobale, d.Sperone, d.MensolaAereaIn, d.MensolaAereaEs, d.InsArmatureAuto, d.SpintaPassiva,
                  d.AnalisiSismica, d.FerriAttesa, d.NodiH1, d.NodiV1, d.NodiH2, d.NodiV2})
        f.write_number(v);
    for (const std::string& t : d.TestoDati) f.write_line(t);
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        f.write_number(d.LatoLx[i]);
        f.write_number(d.LatoDh[i]);
        f.write_number(d.LatoQ[i]);
    }
    for (int k = 1; k <= d.NumStrati; ++k) {
        const StratoTerreno& s = d.Strati[k];
        for (double v : {s.AltezzaStrato, s.PesoSpecifico, s.AngoloAttrito, s.Coesione, s.AttritoTerraMuro,
                         s.Adesione, s.ModuloEdometrico, s.PesoSaturo, s.CoesioneNonDrenata})
            f.write_number(v);
        f.write_number(s.NumLatiProfiloInf);
        for (int j = 1; j <= s.NumLatiProfiloInf + 1; ++j) {
            f.write_number(s.XProfiloInf[j]);
            f.write_number(s.YProfiloInf[j]);
        }
    }
    scrivi_coeff(f, d.CoeffStatici);
    scrivi_coeff(f, d.CoeffSismici);
    for (int i = 0; i < kRigheSito; ++i) f.write_line(rt::trim(d.ValoriSismici(i).testo()));
    for (double v : {d.KhScorrSLD, d.KhRibSLD, d.KhMuro, d.KhRibSLV, d.KhSito}) f.write_number(v);
}

DatiMuro LeggiCorpoMuro(rt::TextFileReader& f, const std::string& tipo) {
    DatiMuro d;
    d.TipoMuro = tipo;
    d.MetodoCalcolo = interruttore(f);
    d.ModoTensioni = interruttore(f);
    d.TipoFondazione = interruttore(f);
    d.Normativa = intero(f);
    d.IndiceCondAmbientali = intero(f);
    d.CondizDrenate = intero(f);
    d.Falda = interruttore(f);
    d.IndiceGradoSism = intero(f);
    d.IndiceSpintaPassiva = intero(f);
    d.GrigliaSecondaria = interruttore(f);
    d.VistaGlobale = intero(f);
    d.Sperone = interruttore(f);
    d.MensolaAereaIn = interruttore(f);
    d.MensolaAereaEs = interruttore(f);
    d.InsArmatureAuto = interruttore(f);
    d.SpintaPassiva = interruttore(f);
    d.AnalisiSismica = interruttore(f);
    d.FerriAttesa = interruttore(f);
    d.NodiH1 = intero(f);
    d.NodiV1 = intero(f);
    d.NodiH2 = intero(f);
    d.NodiV2 = intero(f);
    for (std::string& t : d.TestoDati) t = testo_casella(f.read_line());

    // The counts, checked against what the file still holds before anything is sized by them.
    const long long resto = static_cast<long long>(f.lines_left());
    const long long fissi = 2LL * kRigheCoeff + kRigheSito + kRigheKh;
    d.NumLatiProfilo = conteggio(f, d.TestoDati[kMuroNumLatiProfilo], "NumLatiProfilo", 1,
                                 std::max(1LL, (resto - fissi - kRigheMinStrato) / 3));
    servono(f, 3LL * d.NumLatiProfilo, "the ground profile");
    d.NumStrati = conteggio(f, d.TestoDati[kMuroNumStrati], "NumStrati", 1,
                            std::max(1LL, (resto - fissi - 3LL * d.NumLatiProfilo) / kRigheMinStrato));
    d.TestoDati[kMuroNumLatiProfilo] = std::to_string(d.NumLatiProfilo);
    d.TestoDati[kMuroNumStrati] = std::to_string(d.NumStrati);
    AcquisisciCaselleMuro(d);

    d.LatoLx.assign(static_cast<std::size_t>(d.NumLatiProfilo) + 2, 0.0);
    d.LatoDh = d.LatoLx;
    d.LatoQ = d.LatoLx;
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        d.LatoLx[i] = numero(f);
        d.LatoDh[i] = numero(f);
        d.LatoQ[i] = numero(f);
    }
    d.Strati.assign(static_cast<std::size_t>(d.NumStrati) + 1, StratoTerreno{});
    for (int k = 1; k <= d.NumStrati; ++k) {
        StratoTerreno& s = d.Strati[k];
        for (double* v : {&s.AltezzaStrato, &s.PesoSpecifico, &s.AngoloAttrito, &s.Coesione, &s.AttritoTerraMuro,
                          &s.Adesione, &s.ModuloEdometrico, &s.PesoSaturo, &s.CoesioneNonDrenata})
            *v = numero(f);
        s.NumLatiProfiloInf = conteggio(f, f.read_line(), "NumLatiProfiloInf", 0, kMaxLatiProfiloInf);
        servono(f, 2LL * (s.NumLatiProfiloInf + 1), "a lower boundary");
        for (int j = 1; j <= s.NumLatiProfiloInf + 1; ++j) {
            s.XProfiloInf[j] = numero(f);
            s.YProfiloInf[j] = numero(f);
        }
    }
    leggi_coeff(f, d.CoeffStatici);
    leggi_coeff(f, d.CoeffSismici);
    for (int i = 0; i < kRigheSito; ++i) d.ValoriSismici(i) = valore_sito(f.read_line());
    d.ValoriSismici(30) = 0.0;
    // The site as the dialog handed it over, so that the report names the one stored.
    d.Comune = d.ValoriSismici(34).testo();
    d.Isola = IsolaSito(d.ValoriSismici);
    d.ClasseUso = d.ValoriSismici(35).testo();
    d.KhScorrSLD = numero(f);
    d.KhRibSLD = numero(f);
    d.KhMuro = numero(f);
    d.KhRibSLV = numero(f);
    d.KhSito = numero(f);

    // A slot written as a name where a number belongs counts as 0 here (the dialog says so).
    const auto numero_sito = [&d](int i) {
        const ValoreSismico& v = d.ValoriSismici(i);
        return v.e_testo() ? 0.0 : v.numero();
    };
    d.BetaS = numero_sito(1);
    d.KhStabSLD = numero_sito(37) * d.BetaS / 10;
    AggiornaDerivatiMuro(d);
    for (int i : {kMuroKhMuro, kMuroKvMuro, kMuroKhSito, kMuroKvSito}) d.TestoDati[i] = TestoCasellaMuro(d, i);
    ImpostaBetaM(d);
    AggiornaStratoFondazione(d);
    return d;
}

namespace {

// The whole numbers are cut toward zero. The wall draws its bar ends in its own shape whatever
// line 10 holds: the line is kept in the stored value only to be written back as it was read.
constexpr VoceOpzione kOpzioniMuro[] = {
    Troncata(opz::FiMinPrinc), Troncata(opz::FiMinRipart), Troncata(opz::FiMinStaf), Troncata(opz::PassoMinStaf),
    opz::AncorL, Troncata(opz::NumSezCampata), opz::AltTitolo, opz::AltTesto, opz::AltQuote,
    OpzIntero("TipoEstremi", &OM::OpzTipoEstremi, &OM::OpzTipoEstremi, true),
    Troncata(opz::FiLegatura),
};
static_assert(std::size(kOpzioniMuro) == kRigheOpzioniMuro);

}  // namespace

void ScriviOpzioniMuro(rt::TextFileWriter& f, StatoOpzioniModulo& o) {
    o.TipoEstremi = kTipoEstremiMuro;
    // Options never read from a block write the wall's own shape; a block read gives its line back.
    StatoOpzioniModulo scritte = o;
    if (!o.OpzioniLette) scritte.OpzTipoEstremi = kTipoEstremiMuro;
    ScriviOpzioni(f, kOpzioniMuro, scritte);
}

void LeggiOpzioniMuro(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    LeggiOpzioni(f, kOpzioniMuro, o);
    o.TipoEstremi = kTipoEstremiMuro;
}

}  // namespace dunor
