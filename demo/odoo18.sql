-- Turns a database made by erp_schema.sql (Odoo 17's shape), empty or filled,
-- into Odoo 18's shape, keeping what every row means. Run it after
-- erp_schema.sql and any rows:
--
--     psql -v ON_ERROR_STOP=1 -f demo/odoo18.sql
--
-- For whoever writes rows into the result: product_template has no
-- `detailed_type`; a stockable product is type 'consu' with is_storable true.

BEGIN;

-- 18 keeps the product type in two columns: `type` is consu, service or combo,
-- and a stockable product is a 'consu' one with is_storable set.
ALTER TABLE product_template ADD COLUMN is_storable boolean;

UPDATE product_template
SET is_storable = (type = 'product'),
    type = CASE type WHEN 'product' THEN 'consu' ELSE type END;

ALTER TABLE product_template DROP COLUMN detailed_type;

-- 18 sells combo products: the lines of a combo's items point at the item they
-- stand for (product_combo_item, a table the program does not read).
ALTER TABLE sale_order_line ADD COLUMN combo_item_id integer;

COMMIT;
