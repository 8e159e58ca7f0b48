#pragma once

#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"

namespace orvalin::data {

/// The record of a purchase, kept in the local-only save until it has been granted.
struct PaymentData {
    NullableString user_uid;
    NullableString product_uid;
    NullableString market_div;
    NullableString market_payno;
    NullableString market_orderno;
    NullableString market_time;
    NullableString market_state;
    NullableString market_productid;
    NullableString service_userid;
    NullableString platform;
    NullableString version;
    NullableString product_dataid;
    NullableString os;
    NullableString price;
    NullableString currency;
    NullableString service_state;
    NullableString pay_data;
    /// The gold bonus, in percent, at the moment of the purchase.
    int boostBonusInt = 0;

    /// A new record, with `os` describing this device.
    static PaymentData Create();

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"user_uid", self.user_uid}, Named{"product_uid", self.product_uid},
                        Named{"market_div", self.market_div}, Named{"market_payno", self.market_payno},
                        Named{"market_orderno", self.market_orderno}, Named{"market_time", self.market_time},
                        Named{"market_state", self.market_state}, Named{"market_productid", self.market_productid},
                        Named{"service_userid", self.service_userid}, Named{"platform", self.platform},
                        Named{"version", self.version}, Named{"product_dataid", self.product_dataid},
                        Named{"os", self.os}, Named{"price", self.price}, Named{"currency", self.currency},
                        Named{"service_state", self.service_state}, Named{"pay_data", self.pay_data},
                        Named{"boostBonusInt", self.boostBonusInt});
    }
};

}  // namespace orvalin::data
