/*
 * Changes the balances and raises events with the new values. Removals check first and return
 * false before any change or event, while Restore only copies values and leaves the telling to
 * AnnounceBalances. For hard currency the source event comes before the balance event.
 */
#include "economy/Wallet.h"

#include <limits>

namespace ZembraClicker
{

void Wallet::AddMoney(const BigInt& amount)
{
    // The balance event goes out before the lifetime totals grow, so a listener that reads them
    // there gets the previous values.
    _money.Add(amount);
    OnMoneyChanged.Raise(_money);
    _moneyEarnedAllTime.Add(amount);
    _moneyEarnedAllTimeGlobal.Add(amount);
}

bool Wallet::TryRemoveMoney(const BigInt& amount)
{
    std::optional<BigInt> left = _money.TrySubstract(amount);
    if (!left)
        return false;
    _money = std::move(*left);
    OnMoneyChanged.Raise(_money);
    return true;
}

void Wallet::AddHardCurrency(int amount, const std::string& source)
{
    // A balance at the top of the int range stays there rather than wrapping to a debt.
    if (amount > 0 && _hardCurrency > std::numeric_limits<int>::max() - amount)
        amount = std::numeric_limits<int>::max() - _hardCurrency;
    _hardCurrency += amount;
    // The amount may have been trimmed above: a balance 5 short of the int limit that is given 20
    // reports 5.
    if (!source.empty())
        OnHardCurrencyReceived.Raise(amount, source);
    OnHardCurrencyChanged.Raise(_hardCurrency);
}

bool Wallet::TryRemoveHardCurrency(int amount, const std::string& source)
{
    if (_hardCurrency < amount)
        return false;
    _hardCurrency -= amount;
    if (!source.empty())
        OnHardCurrencySpent.Raise(amount, source);
    OnHardCurrencyChanged.Raise(_hardCurrency);
    return true;
}

void Wallet::Restore(const BigInt& money, const BigInt& moneyEarnedAllTime,
                     const BigInt& moneyEarnedAllTimeGlobal, int hardCurrency)
{
    _money = money.Clone();
    _moneyEarnedAllTime = moneyEarnedAllTime.Clone();
    _moneyEarnedAllTimeGlobal = moneyEarnedAllTimeGlobal.Clone();
    _hardCurrency = hardCurrency;
}

void Wallet::AnnounceBalances() const
{
    OnMoneyChanged.Raise(_money);
    OnHardCurrencyChanged.Raise(_hardCurrency);
}

} // namespace ZembraClicker
