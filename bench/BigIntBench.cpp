// BigInt against GMP on the money operations the game runs every frame (add, float multiply,
// compare) and on save and display (print, parse). Each BigInt case sits next to its GMP twin;
// the argument is the value's length in base-1000 groups.
#include "foundation/BigInt.h"

#include <benchmark/benchmark.h>
#include <gmp.h>
#include <string>

namespace
{

using ZembraClicker::BigInt;

// Decimal digits of a value with the given number of groups; seed varies the digits.
std::string Digits(int groups, int seed)
{
    std::string digits;
    for (int i = 0; i < groups * 3; ++i)
    {
        digits += static_cast<char>('1' + (i * 7 + seed) % 9);
    }
    return digits;
}

// RAII for an mpz_t.
class Mpz
{
public:
    explicit Mpz(const std::string& digits) { mpz_init_set_str(_value, digits.c_str(), 10); }
    Mpz() { mpz_init(_value); }
    ~Mpz() { mpz_clear(_value); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr Get() { return _value; }

private:
    mpz_t _value;
};

void GroupArgs(benchmark::internal::Benchmark* bench)
{
    for (int groups : {2, 4, 8, 16, 30})
    {
        bench->Arg(groups);
    }
}

void BM_BigInt_Add(benchmark::State& state)
{
    BigInt a = BigInt::Parse(Digits(static_cast<int>(state.range(0)), 1));
    const BigInt b = BigInt::Parse(Digits(static_cast<int>(state.range(0)), 2));
    for (auto _ : state)
    {
        a.Add(b);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_BigInt_Add)->Apply(GroupArgs);

void BM_Gmp_Add(benchmark::State& state)
{
    Mpz a(Digits(static_cast<int>(state.range(0)), 1));
    Mpz b(Digits(static_cast<int>(state.range(0)), 2));
    for (auto _ : state)
    {
        mpz_add(a.Get(), a.Get(), b.Get());
        benchmark::DoNotOptimize(a.Get());
    }
}
BENCHMARK(BM_Gmp_Add)->Apply(GroupArgs);

// Up by 1.5, down by two thirds, so the length stays put.
void BM_BigInt_MultiplyFloat(benchmark::State& state)
{
    BigInt a = BigInt::Parse(Digits(static_cast<int>(state.range(0)), 1));
    for (auto _ : state)
    {
        a.Multiply(1.5f);
        a.Multiply(0.6666667f);
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_BigInt_MultiplyFloat)->Apply(GroupArgs);

// The exact twin of a float factor: multiply by its numerator, divide by its denominator.
void BM_Gmp_MultiplyFloat(benchmark::State& state)
{
    Mpz a(Digits(static_cast<int>(state.range(0)), 1));
    for (auto _ : state)
    {
        mpz_mul_ui(a.Get(), a.Get(), 3);
        mpz_tdiv_q_ui(a.Get(), a.Get(), 2);
        mpz_mul_ui(a.Get(), a.Get(), 2);
        mpz_tdiv_q_ui(a.Get(), a.Get(), 3);
        benchmark::DoNotOptimize(a.Get());
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_Gmp_MultiplyFloat)->Apply(GroupArgs);

// Equal length, differing only in the lowest group: the slowest compare.
void BM_BigInt_Compare(benchmark::State& state)
{
    const std::string digits = Digits(static_cast<int>(state.range(0)), 1);
    const BigInt a = BigInt::Parse(digits);
    const BigInt b = BigInt::Parse(digits.substr(0, digits.size() - 1) + "0");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a.CompareTo(b));
    }
}
BENCHMARK(BM_BigInt_Compare)->Apply(GroupArgs);

void BM_Gmp_Compare(benchmark::State& state)
{
    const std::string digits = Digits(static_cast<int>(state.range(0)), 1);
    Mpz a(digits);
    Mpz b(digits.substr(0, digits.size() - 1) + "0");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mpz_cmp(a.Get(), b.Get()));
    }
}
BENCHMARK(BM_Gmp_Compare)->Apply(GroupArgs);

// The on-screen text form: two groups and a suffix.
void BM_BigInt_ToString(benchmark::State& state)
{
    const BigInt a = BigInt::Parse(Digits(static_cast<int>(state.range(0)), 1));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a.ToString());
    }
}
BENCHMARK(BM_BigInt_ToString)->Apply(GroupArgs);

// The stored form: every digit.
void BM_BigInt_ToDecimalString(benchmark::State& state)
{
    const BigInt a = BigInt::Parse(Digits(static_cast<int>(state.range(0)), 1));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a.ToDecimalString());
    }
}
BENCHMARK(BM_BigInt_ToDecimalString)->Apply(GroupArgs);

void BM_Gmp_ToDecimalString(benchmark::State& state)
{
    Mpz a(Digits(static_cast<int>(state.range(0)), 1));
    std::string buffer(mpz_sizeinbase(a.Get(), 10) + 2, '\0');
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mpz_get_str(buffer.data(), 10, a.Get()));
    }
}
BENCHMARK(BM_Gmp_ToDecimalString)->Apply(GroupArgs);

void BM_BigInt_ParseDecimal(benchmark::State& state)
{
    const std::string digits = Digits(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(BigInt::Parse(digits));
    }
}
BENCHMARK(BM_BigInt_ParseDecimal)->Apply(GroupArgs);

void BM_Gmp_ParseDecimal(benchmark::State& state)
{
    const std::string digits = Digits(static_cast<int>(state.range(0)), 1);
    Mpz a;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mpz_set_str(a.Get(), digits.c_str(), 10));
    }
}
BENCHMARK(BM_Gmp_ParseDecimal)->Apply(GroupArgs);

// The text form that configuration documents hold ("12,345aa"); GMP has no such form, so its twin
// reads the same digits and scales them by a power of ten.
void BM_BigInt_ParseTextForm(benchmark::State& state)
{
    const BigInt value = BigInt::Parse(Digits(static_cast<int>(state.range(0)), 1));
    const std::string text = value.ToString();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(BigInt::Parse(text));
    }
}
BENCHMARK(BM_BigInt_ParseTextForm)->Apply(GroupArgs);

void BM_Gmp_ParseTextForm(benchmark::State& state)
{
    const auto groups = static_cast<unsigned long>(state.range(0));
    const std::string digits = Digits(static_cast<int>(groups), 1).substr(0, 6);
    Mpz a;
    Mpz scale;
    for (auto _ : state)
    {
        mpz_set_str(a.Get(), digits.c_str(), 10);
        mpz_ui_pow_ui(scale.Get(), 1000, groups > 2 ? groups - 2 : 0);
        mpz_mul(a.Get(), a.Get(), scale.Get());
        benchmark::DoNotOptimize(a.Get());
    }
}
BENCHMARK(BM_Gmp_ParseTextForm)->Apply(GroupArgs);

} // namespace
