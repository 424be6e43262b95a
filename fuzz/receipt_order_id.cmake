zelvo_fuzz_target(receipt_order_id LIBS Zelvo::Analytics)
