#pragma once
// The player's money and hard currency, and the only place their balances change. Spending never
// takes a balance below zero: a purchase the player cannot afford leaves everything as it was.
// Restoring from the save is quiet; AnnounceBalances tells the listeners once loading is done.
#include "engine/base/Event.h"
#include "foundation/BigInt.h"

#include <optional>
#include <string>

namespace ZembraClicker
{

class Wallet
{
public:
    // ---- Events (raised after the balance changed) ----
    Engine::Event<const BigInt&> OnMoneyChanged;
    Engine::Event<int> OnHardCurrencyChanged;
    // Only for a named source: the analytics report where hard currency came from and went.
    Engine::Event<int, const std::string&> OnHardCurrencyReceived;
    Engine::Event<int, const std::string&> OnHardCurrencySpent;

    const BigInt& Money() const { return _money; }
    const BigInt& MoneyEarnedAllTime() const { return _moneyEarnedAllTime; }
    const BigInt& MoneyEarnedAllTimeGlobal() const { return _moneyEarnedAllTimeGlobal; }
    int HardCurrency() const { return _hardCurrency; }

    // Earned money: the balance and both lifetime totals grow.
    void AddMoney(const BigInt& amount);
    // False (and nothing changes) when the balance is too low.
    bool TryRemoveMoney(const BigInt& amount);
    // What the balance would be after paying the amount; nothing when it cannot be paid.
    std::optional<BigInt> MoneyLeftAfter(const BigInt& amount) const { return _money.TrySubstract(amount); }

    // An empty source is not reported.
    void AddHardCurrency(int amount, const std::string& source);
    bool TryRemoveHardCurrency(int amount, const std::string& source);

    void Restore(const BigInt& money, const BigInt& moneyEarnedAllTime,
                 const BigInt& moneyEarnedAllTimeGlobal, int hardCurrency);
    void AnnounceBalances() const;

private:
    BigInt _money;
    BigInt _moneyEarnedAllTime;
    BigInt _moneyEarnedAllTimeGlobal;
    int _hardCurrency = 0;
};

} // namespace ZembraClicker
